document.write('<STYLE type="text/css">');
document.write('#menuspan7 { position:absolute; width:346px; }');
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
document.write('#submenu7_0 { position:absolute; left:107px; top:18px; visibility:hidden; }');
document.write('#submenu7_1 { position:absolute; left:244px; top:20px; visibility:hidden; }');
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
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",250);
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
if(hidetimer7) clearTimeout(hidetimer7);hidetimer7 = setTimeout("hideall7();",250);
}
function hideall7()
{
hidemenu7('submenu7_0');
hidemenu7('submenu7_1');
}
function openmenu7(menuname)
{
showmenu7(menuname);
if(menuname!='submenu7_0') hidemenu7('submenu7_0');
if(menuname!='submenu7_1') hidemenu7('submenu7_1');
}
document.write('<table width=346 cellspacing=0 border=0 cellpadding=0>');
document.write('<tr><td align=left valign=top>');
document.write('<span id="menuspan7">');
document.write('<table width=346 id="menutable7" cellspacing=1 cellpadding=2 bgcolor=#00FF00>');
document.write('<tr>');
document.write('<td class="topcell7" align="LEFT" width=100 height=20 bgcolor=#C0C0C0 onMouseOver="hideall7()">')
document.write('<table cellspacing=0 cellpadding=0 border=0><tr><td>');
document.write('<a href="/site/Home.htm" target="_self" title="" class="topitem7">Home</a>');
document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('<td class="topcell7" align="LEFT" width=140 height=20 bgcolor=#C0C0C0 onMouseOver="openmenu7(\'submenu7_0\')" onMouseOut="timermenu7();">')
document.write('<table cellspacing=0 cellpadding=0 border=0><tr><td>');
document.write('<a href="/site/Products.htm" target="_self" title="All %22good%22 things" class="topitem7">Products</a>');
document.write('</td><td><p class="SMN7"><font face="webdings" color=#FF0000>6</font></p></td></tr></table>');
document.write('</td>');
document.write('<td class="topcell7" align="LEFT" width=100 height=20 bgcolor=#C0C0C0 onMouseOver="openmenu7(\'submenu7_1\')" onMouseOut="timermenu7();" onClick="go()">')
document.write('<table cellspacing=0 cellpadding=0 border=0><tr><td>');
document.write('<a href="/site/Contact.htm" target="_self" title="" class="topitem7">Contact</a>');
document.write('</td><td><p class="SMN7"><font face="webdings" color=#FF0000>6</font></p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('</table><p>');
document.write('<div id="submenu7_0">');
document.write('<table id="submenutable7" width=150 cellspacing=0>');
document.write('<tr>');
document.write('<td align="LEFT" class="menucell7" height=20 id="s7_0_0" onMouseOver="hilite7(\'s7_0_0\')" onMouseOut="unhilite7(\'s7_0_0\')" onClick="track(\'p1\')">');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a href="/site/It\'s new.htm" target="_blank" title="" class="subitem7" >It\'s new</a>')
;document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('<tr>');
document.write('<td align="LEFT" class="menucell7" height=20 id="s7_0_1" onMouseOver="hilite7(\'s7_0_1\')" onMouseOut="unhilite7(\'s7_0_1\')">');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a href="/site/Old.htm" target="_self" title="" class="subitem7" ><font color=#FF0000>Old</font></a>')
;document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('</table></div>');
document.write('<div id="submenu7_1">');
document.write('<table id="submenutable7" width=150 cellspacing=0>');
document.write('<tr>');
document.write('<td align="LEFT" class="menucell7" height=20 id="s7_1_0" onMouseOver="hilite7(\'s7_1_0\')" onMouseOut="unhilite7(\'s7_1_0\')">');
document.write('<table cellspacing=0 cellpadding=0 border=0 width="100%"><tr><td width="90%" align="LEFT">');
document.write('<a href="/site/Mail.htm" target="_self" title="" class="subitem7" >Mail</a>')
;document.write('</td><td><p class="SMN7">&nbsp;</p></td></tr></table>');
document.write('</td>');
document.write('</tr>');
document.write('</table></div>');
document.write('</span></td></tr></table>');
