var bBrowserOK; bBrowserOK = 0;if(parseFloat(navigator.appVersion)>=4) if(navigator.appName == 'Microsoft Internet Explorer') bBrowserOK = 1;document.write('<STYLE>');document.write('a.MN7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;} ');
document.write('a.MN7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('a.SMN7 {text-decoration:none; color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;} ');
document.write('a.SMN7:hover {text-decoration:none; color:#FFFFFF; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('table.MT7 {background:#C0C0C0; border:1px solid #808080; }');
document.write('td.MTD7 {padding-left:4px; padding-right:4px; background:#C0C0C0; border:0px solid #808080; }');
document.write('.MTI7 {color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('.MSI7 {color:#000000; font-weight: 700; font-family: Verdana; font-size: 12px; font-style:normal;}');
document.write('</STYLE>');
function OpenMenu(MenuId){	MenuId.style.visibility = 'visible'; }
function CloseMenu(MenuId){	MenuId.style.visibility = 'hidden';}
function HLT7(TDId,AId){	TDId.style.background = '#606060';	if(AId) AId.style.color = '#FFFFFF';}
function UHLT7(TDId,AId){	TDId.style.background = '#C0C0C0';	if(AId) AId.style.color = '#000000';}
function THLT7(TDId,AId){	TDId.style.background = '#606060';	if(AId) AId.style.color = '#FFFFFF';}
function TUHLT7(TDId,AId){	TDId.style.background = '#C0C0C0';	if(AId) AId.style.color = '#000000';}
function WSBV7(MenuId){
document.write('<span id=' + MenuId + ' STYLE="position:absolute; visibility:hidden; zorder:1; ">');
document.write('<table class="MT7" cellspacing=0 cellpadding=2 onMouseOut="CloseMenu(' + MenuId + ');" onMouseOver="OpenMenu(' + MenuId + ');">');} 
function WSIV7(ItemID,ItemName,ItemURL,MenuID,ItemTitle,ItemTarget){
document.write('<tr><td NOWRAP id="X' + ItemID + '" class="MTD7" onMouseOver="HLT7(X' + ItemID + ',' + ItemID + ');" onMouseOut="UHLT7(X' + ItemID + ',' + ItemID + ');">');
document.write('<span NOWRAP><a href="' + ItemURL + '" title="' + ItemTitle + '" class="SMN7" target="' + ItemTarget + '" id="' + ItemID + '">' + ItemName + '</a></span></td></tr>');}
function WSFV7(ItemID,ItemFree){
document.write('<tr><td NOWRAP id="X' + ItemID + '" class="MTD7" onMouseOver="HLT7(X' + ItemID + ',' + ItemID + ');" onMouseOut="UHLT7(X' + ItemID + ',' + ItemID + ');">');
document.write('<span id="' + ItemID + '" class="MSI7" NOWRAP>' + ItemFree + '</span></td></tr>');}
function CloseSubBoxV(){document.write('</table></span>');}
function WTIV7(MenuID,MenuName,MenuURL,MenuTitle,MenuTarget){
document.write('<tr id="X' + MenuID + '" onMouseOver="OpenMenu(' + MenuID + ');THLT7(X' + MenuID + ',T' + MenuID + ');" onMouseOut="CloseMenu(' + MenuID + ');TUHLT7(X' + MenuID + ',T' + MenuID + ');"><td ALIGN="LEFT"><span STYLE="position:relative;" class="MTI7" ><a id="T' + MenuID + '" href="' + MenuURL + '" title="' + MenuTitle + '" target="' + MenuTarget + '" class="MN7">' + MenuName + '</a></span>');
document.write('</td><td>&nbsp;');}function WTFV7(MenuID,MenuFree){
document.write('<tr id="X' + MenuID + '" onMouseOver="OpenMenu(' + MenuID + ');THLT7(X' + MenuID + ',T' + MenuID + ');" onMouseOut="CloseMenu(' + MenuID + ');TUHLT7(X' + MenuID + ',T' + MenuID + ');"><td ALIGN="LEFT"><span id="T' + MenuID + '" STYLE="position:relative;" class="MTI7">' + MenuFree + '</span>');
document.write('</td><td>&nbsp;');}function CloseTopItemV(){document.write('</td></tr>');}
function WTHV7(MenuName,MenuURL,MenuTitle,MenuTarget){
document.write('<tr><td ALIGN="LEFT"><span STYLE="position:relative;" class="MTI7" ><a href="' + MenuURL + '" target="' + MenuTarget + '" title="' + MenuTitle + '" class="MN7">' + MenuName + '</a></span>');
document.write('</td><td>&nbsp;</td></tr>');}function WTHFV7(MenuName,MenuFree){
document.write('<tr><td ALIGN="LEFT"><span STYLE="position:relative;" class="MTI7">' + MenuFree + '</span>');
document.write('</td><td>&nbsp;</td></tr>');}document.write('<SPAN NOWRAP STYLE="position:relative; display:inline-table; vertical-align:bottom; visibility:visible; background-color:#C0C0C0; border:1px solid #808080; font-weight: 700; font-family: Verdana; font-size:12px; height:18px">');
document.write('<TABLE cellspacing=0 cellpadding=2 border=0 bgcolor=#C0C0C0><TR><TD><TABLE cellspacing=0 cellpadding=0 border=0>');document.write('</table></td></tr>');
document.write('</table></SPAN>');
