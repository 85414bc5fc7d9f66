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
}
function time7()
{
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",1000);
}
document.open();
document.write('<STYLE TYPE="text/css">#layerbg7 {POSITION:absolute; z-index:-1; LEFT:5px; TOP:10px; width:10px; height:30px; }</STYLE>');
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
document.write('<div id=DIV7><table border=0 cellspacing=0 cellpadding=0 width=1 STYLE="border:0px solid #808080"><TR><TD bgcolor=#808080><table border=0 cellspacing=1 cellpadding=2 class="MT7" bgcolor=#808080 width="100%">');
document.write('<tr>');
document.write('</tr>');
document.write('</table></TD></TR></table></div><p>');

if(thisbrowser7=='IE' && typeof(currentpage7)!='undefined') document.all[currentpage7].style.backgroundColor = '#606060';
if(thisbrowser7=='NN6' && typeof(currentpage7)!='undefined') document.getElementById(currentpage7).style.backgroundColor = '#606060';
document.close();
