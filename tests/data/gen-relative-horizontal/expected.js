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
function WSBH7(MenuId){
document.write('<span id=' + MenuId + ' STYLE="position:absolute; visibility:hidden; zorder:1; ">');
document.write('&nbsp;<br>');
document.write('<table class="MT7" cellspacing=1 cellpadding=2 onMouseOut="CloseMenu(' + MenuId + ');" onMouseOver="OpenMenu(' + MenuId + ');">');} 
function WSIH7(ItemID,ItemName,ItemURL,MenuID,ItemTitle,ItemTarget){
document.write('<tr><td id="X' + ItemID + '" class="MTD7" onMouseOver="HLT7(X' + ItemID + ',' + ItemID + ');" onMouseOut="UHLT7(X' + ItemID + ',' + ItemID + ');">');
document.write('<span NOWRAP><a href="' + ItemURL + '" title="' + ItemTitle + '" class="SMN7" target="' + ItemTarget + '" id="' + ItemID + '">' + ItemName + '</a></span></td></tr>');}
function WSFH7(ItemID,ItemFree){
document.write('<tr><td id="X' + ItemID + '" class="MTD7" onMouseOver="HLT7(X' + ItemID + ',' + ItemID + ');" onMouseOut="UHLT7(X' + ItemID + ',' + ItemID + ');">');
document.write('<span id="' + ItemID + '" class="MSI7" >' + ItemFree + '</span></td></tr>');}
function CloseSubBoxH(){document.write('</table></span>');}
function WTIH7(MenuID,MenuName,MenuURL,MenuTitle,MenuTarget){
document.write('<span STYLE="position:relative;" class="MTI7" onMouseOver="OpenMenu(' + MenuID + ');" onMouseOut="CloseMenu(' + MenuID + ');"><a href="' + MenuURL + '" title="' + MenuTitle + '" target="' + MenuTarget + '" class="MN7">&nbsp;' + MenuName + '</a></span>');}
function WTFH7(MenuID,MenuFree){
document.write('<span STYLE="position:relative;" class="MTI7" onMouseOver="OpenMenu(' + MenuID + ');" onMouseOut="CloseMenu(' + MenuID + ');">&nbsp;' + MenuFree + '&nbsp;</span>');}
function WTHH7(MenuName,MenuURL,MenuTitle,MenuTarget){
document.write('<span STYLE="position:relative;" class="MTI7" ><a href="' + MenuURL + '" title="' + MenuTitle + '" target="' + MenuTarget + '" class="MN7">&nbsp;' + MenuName + '</a></span>');}
function WTHFH7(MenuName,MenuFree){
document.write('<span STYLE="position:relative;" class="MTI7" >&nbsp;' + MenuFree + '</span>');}
document.write('<TABLE CELLSPACING=0 CELLPADDING=3 HEIGHT="20" WIDTH="100%" bgcolor=#C0C0C0 STYLE="border:1px solid #808080; "><TR VALIGN=MIDDLE><TD ALIGN="RIGHT">');
document.write('<DIV NOWRAP STYLE="visibility:visible; background-color:#C0C0C0; font-weight: 700; font-family: Verdana; font-size:12px; ">');
WTHH7('Home','/r/Home.htm','Start','_self');
document.write('&nbsp;<font color=#000000>&gt;</font>');
if(bBrowserOK==1) {
WSBH7('MI_7_102');
WSIH7('MI_7_201','Rock\'n\'roll','/r/Rock\'n\'roll.htm','MI_7_102','a %22b%22','_self');
if(MI_7_201) MI_7_201.style.color = '#000000';WSFH7('MI_7_202','<i>two</i>  lines');
if(MI_7_202) MI_7_202.style.color = '#000000';CloseSubBoxH();
WTIH7('MI_7_102','Products','/r/Products.htm','','_blank');
}
else
WTHH7('Products','/r/Products.htm','','_blank');
document.write('&nbsp;<font color=#000000>&gt;</font>');
if(bBrowserOK==1) {
WSBH7('MI_7_103');
WSIH7('MI_7_203','N1','/r/N1.htm','MI_7_103','','_self');
if(MI_7_203) MI_7_203.style.color = '#000000';CloseSubBoxH();
WTFH7('MI_7_103','<u>News</u>');
}
else
WTHFH7('MI_7_103','<u>News</u>');
document.write('</DIV></TD>');
document.write('<TD ALIGN=RIGHT><span STYLE="position:relative;" class="MTI7" ><b>Phone</b> \'x\'</span></TD>');
document.write('</TR></TABLE>');
