import { launchBrowser, openPage, buildPage } from './harness.mjs';
const b = await launchBrowser();
for (const [name, mem] of [['fixed-h', false],['fixed-v-noautohide', true]]) {
const built = buildPage(name, {inMemory: mem});
const p = await openPage(b, built.page);
const id = built.project.menu.MenuId;
console.log(name, JSON.stringify(await p.tab.evaluate((id) => {
  const r = (e) => { const b = e.getBoundingClientRect(); return [Math.round(b.x), Math.round(b.y), Math.round(b.width), Math.round(b.height)]; };
  return {tops: [...document.querySelectorAll(`a.MNA${id}`)].map(a => [a.id, r(a.closest('td'))]),
          layers: [...document.querySelectorAll(`div[id^=SM_]`)].map(d => [d.querySelector('td[id]').id, r(d)]),
          subcells: [...document.querySelectorAll(`td.MTD${id}`)].map(c => [c.id, r(c)])};
}, id)));
await p.close();
}
await b.close();
