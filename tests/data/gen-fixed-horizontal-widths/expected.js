var thisbrowser7
var hidetimer7 = null;
if(document.layers){ thisbrowser7='NN4'; }
if(document.all){ thisbrowser7='IE'; }
if(!document.all && document.getElementById){ thisbrowser7='NN6'; }
function showmenu7(menuname)
{
if(thisbrowser7=='NN4') document.layers[menuname].visibility = 'visible';
if(thisbrowser7=='IE') document.all[menuname].style.visibility = 'visible';
if(thisbrowser7=='NN6') document.getElementById(menuname).style.visibility = 'visible';
}
function hidemenu7(menuname)
{
if(thisbrowser7=='NN4') document.layers[menuname].visibility = 'hidden';
if(thisbrowser7=='IE') document.all[menuname].style.visibility = 'hidden';
if(thisbrowser7=='NN6') document.getElementById(menuname).style.visibility = 'hidden';
}
function hilite7(menuitem) 
{
if(typeof(currentpage7)!='undefined' && menuitem==currentpage7) return;
if(thisbrowser7=='IE') document.all[menuitem].style.backgroundColor = '#606060';
if(thisbrowser7=='NN6') document.getElementById(menuitem).style. backgroundColor = '#606060';
if(hidetimer7) clearTimeout(hidetimer7);}
function unhilite7(menuitem) 
{
if(typeof(currentpage7)!='undefined' && menuitem==currentpage7) return;
if(thisbrowser7=='IE') document.all[menuitem].style.backgroundColor = '#C0C0C0';
if(thisbrowser7=='NN6') document.getElementById(menuitem).style. backgroundColor = '#C0C0C0';
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",1000);}
function hideall7()
{
hidemenu7('SM_7_@201');
}
function time7()
{
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",1000);
}
function openSM_7_@201()
{
showmenu7('SM_7_@201');
if(hidetimer7) clearTimeout(hidetimer7);
}
document.open();
document.write('<STYLE TYPE="text/css">#layerbg7 {POSITION:absolute; z-index:-1; LEFT:5px; TOP:10px; width:312px; height:30px; }</STYLE>');
document.write('<div id=layerbg7 onMouseOver="hideall7();"><table cellspacing=0 cellpadding=0 width="100%" height="100%"><tr><td>&nbsp;</td></tr></table></div>');

document.write('<STYLE TYPE="text/css">#DIV7 {POSITION:absolute; LEFT:10px; TOP:15px;}</STYLE>');
document.write('<STYLE TYPE="text/css">a.MNA7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; ;} </STYLE>');
document.write('<STYLE TYPE="text/css">P.MN7 {margin:0px; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; ;} </STYLE>');
document.write('<STYLE TYPE="text/css">a.MNA7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; ; }</STYLE>');
document.write('<STYLE TYPE="text/css">a.SMNA7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal;} </STYLE>');
document.write('<STYLE TYPE="text/css">a.SMNA7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; }</STYLE>');
document.write('<STYLE TYPE="text/css">P.SMN7 {margin:0px; text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal;} </STYLE>');
document.write('<STYLE TYPE="text/css">table.SMT7 {background:#C0C0C0; border:1px solid #808080; }');
document.write('td.MTD7 {padding-left:4px; padding-right:4px; background:#C0C0C0; border:0px solid #808080; }');
document.write('.MTI7 {color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('.MSI7 {color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}</STYLE>');
document.write('<div id=DIV7><table border=0 cellspacing=0 cellpadding=0  STYLE="border:2px solid #332211"><TR><TD bgcolor=#808080><table border=0 cellspacing=1 cellpadding=2 class="MT7" bgcolor=#808080 width="100%">');
document.write('<tr>');
document.write('<td align="center" background="l1.gif">&nbsp;</td>');
document.write('<td align="CENTER" width="101" height=20 background="b1.gif">');document.write('<a id="MI_7_101" class="MNA7" onMouseOver="openSM_7_@201();" onMouseOut="time7();" href="One.htm" target="_self" title="">One</a></td>');
document.write('<td align="center" background="s1.gif">&nbsp;</td>');
document.write('<td align="CENTER" width="100" height=20 background="b1.gif">');document.write('<a id="MI_7_102" class="MNA7" onMouseOver="hideall7();" onMouseOut="time7();" href="Two.htm" target="_self" title="">Two</a></td>');
document.write('<td align="center" background="s1.gif">&nbsp;</td>');
document.write('<td align="CENTER" width="101" height=20 background="b1.gif">');document.write('<a id="MI_7_103" class="MNA7" onMouseOver="hideall7();" onMouseOut="time7();" href="Three.htm" target="_self" title="">Three</a></td>');
document.write('<td align="LEFT" background="b1.gif" colspan=1>');document.write('<p class="MN7">Tel: \'one\'\r\ntwo</p></TD>');
document.write('<td align="center" background="r1.gif">&nbsp;</td>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

document.write('<STYLE TYPE="text/css">#SM_7_@201 {POSITION:absolute; visibility:hidden; LEFT:10px; TOP:36px; }</STYLE>');
document.write('<div id=SM_7_@201><table border=0 cellspacing=0 cellpadding=0><TR><TD bgcolor=#C0C0C0><table class="SMT7" border=0 width=150 cellspacing=0 cellpadding=2 bgcolor=#C0C0C0>');
document.write('<tr><td align="LEFT" id="MI_7_201" height=20 bgcolor=#C0C0C0 class="MTD7" onMouseOver="hilite7(\'MI_7_201\');openSM_7_@201();;" onMouseOut="unhilite7(\'MI_7_201\');" >');
document.write('<a class="SMNA7" onMouseOver="hilite7(\'MI_7_201\');openSM_7_@201();;" onMouseOut="unhilite7(\'MI_7_201\');" href="O1.htm" target="_self" title="">O1</a>');
document.write('</td>');
document.write('</tr>');
document.write('<tr><td align="LEFT" id="MI_7_202" height=20 bgcolor=#C0C0C0 class="MTD7" onMouseOver="hilite7(\'MI_7_202\');openSM_7_@201();;" onMouseOut="unhilite7(\'MI_7_202\');" >');
document.write('<a class="SMNA7" onMouseOver="hilite7(\'MI_7_202\');openSM_7_@201();;" onMouseOut="unhilite7(\'MI_7_202\');" href="O2.htm" target="_self" title="">O2</a>');
document.write('</td>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

if(thisbrowser7=='IE' && typeof(currentpage7)!='undefined') document.all[currentpage7].style.backgroundColor = '#606060';
if(thisbrowser7=='NN6' && typeof(currentpage7)!='undefined') document.getElementById(currentpage7).style.backgroundColor = '#606060';
document.close();
