document.write('<STYLE type="text/css">');
document.write('#menuspan7 { position:absolute; width:2px; }');
document.write('#menutable7 { border-width: 1px; border-color: #808080; border-style:solid}');
document.write('td.menucell7 { padding:2px; padding-left:4px; padding-right:4px; background:#C0C0C0; border:0px solid #808080; text-align:LEFT; }');
document.write('#submenutable7 { background: #C0C0C0; border-width: 1px; border-color: #808080; border-style:solid}');
document.write('td.topcell7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal; text-align:LEFT; }');
document.write('a.topitem7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal; } ');
document.write('a.topitem7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('a.subitem7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal; } ');
document.write('a.subitem7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal; }');
document.write('P.MN7 {margin:0px; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal;  }');
document.write('P.SMN7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size:12px; font-style:normal; margin:0px; }');
document.write('</style>');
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
if(hidetimer7) clearTimeout(hidetimer7);}
function timermenu7()
{
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",1000);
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
if(thisbrowser7=='NN6') document.getElementById(menuitem).style.backgroundColor = '#606060';
if(hidetimer7) clearTimeout(hidetimer7);}
function unhilite7(menuitem) 
{
if(typeof(currentpage7)!='undefined' && menuitem==currentpage7) return;
if(thisbrowser7=='IE') document.all[menuitem].style.backgroundColor = '#C0C0C0';
if(thisbrowser7=='NN6') document.getElementById(menuitem).style. backgroundColor = '#C0C0C0';
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",1000);
}
function hideall7()
{
}
function openmenu7(menuname)
{
showmenu7(menuname);
}
document.write('<table width=2 cellspacing=0 border=0 cellpadding=0>');
document.write('<tr><td align=left valign=top>');
document.write('<span id="menuspan7">');
document.write('<table width=2 id="menutable7" cellspacing=0 cellpadding=2 >');
document.write('<tr>');
document.write('</tr>');
document.write('</table><p>');
document.write('</span></td></tr></table>');
