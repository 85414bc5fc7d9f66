/*
 * Holds the browser script as one string literal and hands it out stripped. In the page, setup
 * runs once for each nav.qvm that has a .qvm-bar; the qvmReady flag on the element turns a second
 * run away. Adding qvm-js switches off the style sheet's hover and focus opening, so from then on
 * the handlers must do it. Pointer, tap, focus and key handlers all change a submenu through set,
 * which keeps the qvm-shown class and the button's aria-expanded in step and closes open items
 * beneath a closed one. The class names are shared with the style sheet, so rename them in both.
 */
#include "generators/CModernScript.h"

#include <algorithm>
#include <string_view>

namespace {
// Kept short and dependency-free: it travels with every page that shows a menu.
const char* const kScript = R"JS((function () {
'use strict';
function setup(nav) {
  if (nav.qvmReady) return;
  var bar = nav.querySelector('.qvm-bar');
  if (!bar) return;
  nav.qvmReady = true;
  var hide = +nav.getAttribute('data-qvm-hide'), compact = +nav.getAttribute('data-qvm-compact') || 0;
  var timer = 0, touch = false, serial = 0, toggle = null;
  var label = nav.getAttribute('aria-label') || 'Menu', subLabel = nav.getAttribute('data-qvm-sub') || '%';
  nav.classList.add('qvm-js');
  // The text a reader hears: icons and arrows are aria-hidden.
  function shown(e) {
    if (e.querySelector('[aria-hidden]')) e = e.cloneNode(true);
    e.querySelectorAll('[aria-hidden]').forEach(function (x) { x.remove(); });
    return e.textContent.trim();
  }
  function sub(li) { return li.querySelector(':scope>ul'); }
  function btn(li) { return li.querySelector(':scope>.qvm-open'); }
  function isOpen(li) { return li.classList.contains('qvm-shown'); }
  function narrow() { return compact > 0 && window.innerWidth < compact; }
  function set(li, open) {
    li.classList.toggle('qvm-shown', open);
    var b = btn(li);
    if (b) b.setAttribute('aria-expanded', open ? 'true' : 'false');
    if (!open) li.querySelectorAll('li.qvm-shown').forEach(function (x) { set(x, false); });
  }
  function closeAll() { nav.querySelectorAll('li.qvm-shown').forEach(function (li) { set(li, false); }); }
  function closeSiblings(li) {
    for (var s = li.parentNode.firstElementChild; s; s = s.nextElementSibling) if (s !== li && isOpen(s)) set(s, false);
  }
  function open(li) { closeSiblings(li); set(li, true); }
  function stop() { clearTimeout(timer); timer = 0; }
  function later() { stop(); if (hide >= 0 && !narrow()) timer = setTimeout(closeAll, hide); }
  function focusItem(li) {
    var f = li && li.querySelector(':scope>a,:scope>.qvm-open,a,button');
    if (f) f.focus();
  }
  nav.querySelectorAll('li').forEach(function (li) {
    var ul = sub(li);
    if (!ul) return;
    if (!ul.id) ul.id = nav.id + '-' + (++serial);
    var b = document.createElement('button'), a = li.firstElementChild;
    b.type = 'button';
    b.className = 'qvm-open';
    b.setAttribute('aria-expanded', 'false');
    b.setAttribute('aria-controls', ul.id);
    var name = (a && a !== ul && shown(a)) || label;
    b.setAttribute('aria-label', subLabel.replace('%', function () { return name; }));
    li.insertBefore(b, ul);
    b.addEventListener('click', function (e) {
      e.preventDefault();
      stop();
      // A mouse has opened the submenu on its way to the button already.
      if (isOpen(li) && !(e.detail && !touch)) set(li, false); else open(li);
    });
  });
  // The reader's place: the link of the page shown (path and query, after resolving) and the items it lies in.
  // Resolving each link is what a long menu would pay for. A link without an escape, a tab or a line
  // break that leads to the page either names no path or holds the page's file name unescaped: the
  // others are passed over unresolved.
  var here = location.href.split('#')[0], file = here.split('?')[0].split('/').pop();
  try { file = decodeURIComponent(file); } catch (e) { file = ''; }
  nav.querySelectorAll('a[href]').forEach(function (a) {
    var h = a.getAttribute('href');
    if (file && h.indexOf(file) < 0 && !/^[\0- ]*([?#]|$)|[\t\n\r%]/.test(h)) return;
    if (a.href.split('#')[0] !== here) return;
    a.setAttribute('aria-current', 'page');
    for (var li = a.parentNode; li && li !== nav; li = li.parentNode) if (li.tagName === 'LI') li.classList.add('qvm-current');
  });
  if (compact > 0) {
    toggle = document.createElement('button');
    toggle.type = 'button';
    toggle.className = 'qvm-toggle';
    if (!bar.id) bar.id = nav.id + '-bar';
    toggle.setAttribute('aria-controls', bar.id);
    toggle.setAttribute('aria-expanded', 'false');
    toggle.innerHTML = '<span class="qvm-burger" aria-hidden="true"></span>';
    toggle.appendChild(document.createTextNode(label));
    nav.insertBefore(toggle, bar);
    toggle.addEventListener('click', function () { expand(!nav.classList.contains('qvm-expanded')); });
  }
  function expand(on) {
    nav.classList.toggle('qvm-expanded', on);
    toggle.setAttribute('aria-expanded', on ? 'true' : 'false');
    if (!on) closeAll();
  }
  nav.addEventListener('pointerover', function (e) {
    if (e.pointerType !== 'mouse' || narrow()) return;
    stop();
    var li = e.target.closest('li');
    if (!li || !nav.contains(li)) return;
    if (sub(li)) { if (!isOpen(li)) open(li); } else closeSiblings(li);
  });
  nav.addEventListener('pointerout', function (e) {
    if (e.pointerType === 'mouse' && !nav.contains(e.relatedTarget)) later();
  });
  nav.addEventListener('pointerdown', function (e) { touch = e.pointerType !== 'mouse'; });
  nav.addEventListener('click', function (e) {
    var a = e.target.closest('a');
    if (!touch || !a || !nav.contains(a)) return;
    var li = a.parentNode;
    // The first tap opens a submenu, the second follows the link.
    if (li.tagName === 'LI' && sub(li) && !isOpen(li)) { e.preventDefault(); open(li); }
  });
  document.addEventListener('pointerdown', function (e) { if (!nav.contains(e.target)) closeAll(); });
  nav.addEventListener('focusin', function (e) {
    nav.querySelectorAll('li.qvm-shown').forEach(function (li) { if (!li.contains(e.target)) set(li, false); });
  });
  nav.addEventListener('focusout', function (e) {
    if (e.relatedTarget && !nav.contains(e.relatedTarget)) closeAll();
  });
  nav.addEventListener('keydown', function (e) {
    var t = e.target, li = t.closest('li'), k = e.key;
    if (k === 'Escape') {
      var o = li && isOpen(li) ? li : li && li.parentNode !== bar ? li.parentNode.closest('li') : null;
      if (o && isOpen(o)) { set(o, false); (btn(o) || o).focus(); e.preventDefault(); }
      else if (toggle && narrow() && nav.classList.contains('qvm-expanded')) { expand(false); toggle.focus(); e.preventDefault(); }
      return;
    }
    if (!li || !nav.contains(li) || e.altKey || e.ctrlKey || e.metaKey) return;
    var top = li.parentNode === bar, row = top && nav.classList.contains('qvm-h') && !narrow();
    var rtl = getComputedStyle(nav).direction === 'rtl';
    var fwd = rtl ? 'ArrowLeft' : 'ArrowRight', back = rtl ? 'ArrowRight' : 'ArrowLeft';
    var next = row ? fwd : 'ArrowDown', prev = row ? back : 'ArrowUp', into = row ? 'ArrowDown' : fwd;
    if (k === into && sub(li)) { open(li); focusItem(sub(li).firstElementChild); }
    else if (k === next) focusItem(li.nextElementSibling);
    else if (k === prev) focusItem(li.previousElementSibling);
    else if (k === 'Home') focusItem(li.parentNode.firstElementChild);
    else if (k === 'End') focusItem(li.parentNode.lastElementChild);
    else if (k === back && !top) { var p = li.parentNode.closest('li'); set(p, false); (btn(p) || p).focus(); }
    else if (k === ' ' && t.tagName === 'A' && sub(li)) { if (isOpen(li)) set(li, false); else open(li); }
    else return;
    e.preventDefault();
  });
}
function all() { document.querySelectorAll('nav.qvm').forEach(setup); }
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', all); else all();
})();
)JS";
}  // namespace

// The script travels without its indentation and its comment lines, which are for its readers here.
const std::string& CModernScript::Text() {
    // The lambda runs on the first call only, and the language makes that initialisation safe when
    // several threads arrive at once. Later calls return the same string without stripping again,
    // and the reference stays good until static objects are destroyed at program end.
    static const std::string text = [] {
        std::string out;
        // The view takes its length from the first zero character of the literal. The \0 in the
        // script's link pattern does not cut it short, because a raw string keeps it as a
        // backslash and a digit. Taking the pieces off the front copies nothing: rest and line
        // both point into the literal, which outlives them.
        std::string_view rest = kScript;
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            // The line break itself is left out here. For a last line without one, end is npos and
            // substr takes all that remains.
            std::string_view line = rest.substr(0, end);
            // The npos case needs its own branch: npos + 1 wraps to 0, so substr would give back
            // the same text and the loop would never end. When the break is the last character,
            // end + 1 equals the size, which substr allows, and the empty result ends the loop.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            // Only spaces are removed, so a line indented with a tab would keep it. A line of
            // nothing but spaces makes find_first_not_of return npos; min turns that into the
            // line's length, and the line becomes empty instead of being cut past its end.
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            // The test looks at the start of the line after its indentation is gone: "  // The
            // text a reader hears" is dropped, while "  if (!bar) return;" stays as "if (!bar)
            // return;". A comment behind code on the same line would travel along. The test knows
            // nothing of JavaScript, so a string or block comment spanning several lines would
            // lose its indentation, its blank lines and lines beginning with two slashes.
            if (line.empty() || line.starts_with("//")) continue;
            // The break is put back so that a comment at the end of a code line, or a statement
            // without its semicolon, still ends where it does in the source.
            out.append(line).push_back('\n');
        }
        return out;
    }();
    return text;
}
