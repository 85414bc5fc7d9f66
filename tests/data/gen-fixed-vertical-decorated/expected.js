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
}
function unhilite7(menuitem) 
{
if(typeof(currentpage7)!='undefined' && menuitem==currentpage7) return;
if(thisbrowser7=='IE') document.all[menuitem].style.backgroundColor = '#C0C0C0';
if(thisbrowser7=='NN6') document.getElementById(menuitem).style. backgroundColor = '#C0C0C0';
}
function hideall7()
{
hidemenu7('SM_7_@201');
hidemenu7('SM_7_@301');
hidemenu7('SM_7_@203');
}
function openSM_7_@201()
{
showmenu7('SM_7_@201');
if(hidetimer7) clearTimeout(hidetimer7);
hidemenu7('SM_7_@301');
hidemenu7('SM_7_@203');
}
function openSM_7_@301()
{
showmenu7('SM_7_@301');
if(hidetimer7) clearTimeout(hidetimer7);
hidemenu7('SM_7_@203');
}
function openSM_7_@203()
{
showmenu7('SM_7_@203');
if(hidetimer7) clearTimeout(hidetimer7);
hidemenu7('SM_7_@201');
hidemenu7('SM_7_@301');
}
document.open();
document.write('<STYLE TYPE="text/css">#layerbg7 {POSITION:absolute; z-index:-1; LEFT:35px; TOP:55px; width:10px; height:70px; }</STYLE>');
document.write('<div id=layerbg7 onMouseOver="hideall7();"><table cellspacing=0 cellpadding=0 width="100%" height="100%"><tr><td>&nbsp;</td></tr></table></div>');

document.write('<STYLE TYPE="text/css">#DIV7 {POSITION:absolute; LEFT:40px; TOP:60px;}</STYLE>');
document.write('<STYLE TYPE="text/css">a.MNA7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; ;} </STYLE>');
document.write('<STYLE TYPE="text/css">P.MN7 {margin:0px; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; ;} </STYLE>');
document.write('<STYLE TYPE="text/css">a.MNA7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; ; }</STYLE>');
document.write('<STYLE TYPE="text/css">a.SMNA7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal;} </STYLE>');
document.write('<STYLE TYPE="text/css">a.SMNA7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; }</STYLE>');
document.write('<STYLE TYPE="text/css">P.SMN7 {margin:0px; text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal;} </STYLE>');
document.write('<STYLE TYPE="text/css">table.SMT7 {background:#C0C0C0; border:1px solid #808080; }');
document.write('td.MTD7 {padding-left:4px; padding-right:4px; background-image: url(img/sm2.gif); border:0px solid #808080; }');
document.write('.MTI7 {color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('.MSI7 {color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}</STYLE>');
document.write('<div id=DIV7><table border=0 cellspacing=0 cellpadding=0 width=304 STYLE="border:0px solid #808080"><TR><TD bgcolor=#808080><table border=0 cellspacing=1 cellpadding=2 class="MT7" bgcolor=#808080 width="100%">');
document.write('<tr>');
document.write('<td align="center" background="img/l3.gif">&nbsp;</td>');
document.write('<td align="CENTER" width="100%" height=20 background="img/b3.gif">');document.write('<a id="MI_7_101" class="MNA7" onMouseOver="hideall7();" onMouseOut="" href="Home.htm" target="_self" title="">Home</a></td>');
document.write('<td align="center" background="img/r3.gif">&nbsp;</td>');
document.write('</tr>');
document.write('<tr>');
document.write('<td align="center" background="img/l3.gif">&nbsp;</td>');
document.write('<td align="CENTER" width="100%" height=20 background="img/b3.gif">');document.write('<a id="MI_7_102" class="MNA7" onMouseOver="openSM_7_@201();" onMouseOut="" href="Products.htm" target="_self" title=""><font color=#FF0000>Products</font></a></td>');
document.write('<td align="center" background="img/r3.gif">&nbsp;</td>');
document.write('</tr>');
document.write('<tr>');
document.write('<td align="center" background="img/l3.gif">&nbsp;</td>');
document.write('<td align="CENTER" width="100%" height=20 background="img/b3.gif">');document.write('<p class="MN7" onMouseOver="openSM_7_@203();" onMouseOut=""><u>About</u></p></td>');
document.write('<td align="center" background="img/r3.gif">&nbsp;</td>');
document.write('</tr>');
document.write('<tr>');
document.write('<td align="LEFT" background="img/b3.gif" colspan=3>');document.write('<p class="MN7"><i>Call</i></p></TD>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

document.write('<STYLE TYPE="text/css">#SM_7_@201 {POSITION:absolute; visibility:hidden; LEFT:310px; TOP:85px; }</STYLE>');
document.write('<div id=SM_7_@201><table border=0 cellspacing=0 cellpadding=0><TR><TD bgcolor=#C0C0C0><table class="SMT7" border=0 width=150 cellspacing=0 cellpadding=2 bgcolor=#C0C0C0>');
document.write('<tr><td bgcolor=#00FF00 width=20>&nbsp</td><td align="LEFT" id="MI_7_201" height=20 bgcolor=#C0C0C0 class="MTD7" onMouseOver="hilite7(\'MI_7_201\');openSM_7_@301();;" onMouseOut="unhilite7(\'MI_7_201\');" >');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a class="SMNA7" onMouseOver="hilite7(\'MI_7_201\');openSM_7_@301();;" onMouseOut="unhilite7(\'MI_7_201\');" href="P1.htm" target="_self" title="">P1</a>');
document.write('</td><td><p class="SMN7"><font color=#FF0000>&rarr;</font></p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('<tr><td bgcolor=#00FF00 width=20><img src="img/p2.gif" border=0></td><td align="LEFT" id="MI_7_202" height=20 bgcolor=#C0C0C0 class="MTD7" onMouseOver="hilite7(\'MI_7_202\');openSM_7_@201();;" onMouseOut="unhilite7(\'MI_7_202\');" >');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a class="SMNA7" onMouseOver="hilite7(\'MI_7_202\');openSM_7_@201();;" onMouseOut="unhilite7(\'MI_7_202\');" href="P2.htm" target="_self" title="">P2</a>');
document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

document.write('<STYLE TYPE="text/css">#SM_7_@301 {POSITION:absolute; visibility:hidden; LEFT:441px; TOP:87px; }</STYLE>');
document.write('<div id=SM_7_@301><table border=0 cellspacing=0 cellpadding=0><TR><TD bgcolor=#C0C0C0><table class="SMT7" border=0 width=150 cellspacing=0 cellpadding=2 bgcolor=#C0C0C0>');
document.write('<tr><td bgcolor=#00FF00 width=20>&nbsp</td><td align="LEFT" id="MI_7_301" height=20 bgcolor=#C0C0C0 class="MTD7" onMouseOver="hilite7(\'MI_7_301\');openSM_7_@301();;" onMouseOut="unhilite7(\'MI_7_301\');" >');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a class="SMNA7" onMouseOver="hilite7(\'MI_7_301\');openSM_7_@301();;" onMouseOut="unhilite7(\'MI_7_301\');" href="P1a.htm" target="_self" title="">P1a</a>');
document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

document.write('<STYLE TYPE="text/css">#SM_7_@203 {POSITION:absolute; visibility:hidden; LEFT:310px; TOP:108px; }</STYLE>');
document.write('<div id=SM_7_@203><table border=0 cellspacing=0 cellpadding=0><TR><TD bgcolor=#C0C0C0><table class="SMT7" border=0 width=150 cellspacing=0 cellpadding=2 bgcolor=#C0C0C0>');
document.write('<tr><td bgcolor=#00FF00 width=20>&nbsp</td><td align="LEFT" id="MI_7_203" height=20 bgcolor=#C0C0C0 class="MTD7" onMouseOver="hilite7(\'MI_7_203\');openSM_7_@203();;" onMouseOut="unhilite7(\'MI_7_203\');" >');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a class="SMNA7" onMouseOver="hilite7(\'MI_7_203\');openSM_7_@203();;" onMouseOut="unhilite7(\'MI_7_203\');" href="Team.htm" target="_self" title="">Team</a>');
document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

if(thisbrowser7=='IE' && typeof(currentpage7)!='undefined') document.all[currentpage7].style.backgroundColor = '#606060';
if(thisbrowser7=='NN6' && typeof(currentpage7)!='undefined') document.getElementById(currentpage7).style.backgroundColor = '#606060';
document.close();
