// Orientation switches in Chromium: after every sequence of "Горизонтальное" and
// "Вертикальное" on a menu of each type, every submenu opens beside (vertical) or below
// (horizontal) its own item and covers the label of no top item.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, openPage, runPage, screenshot } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const HORIZONTAL = 32808;
const VERTICAL = 32809;
const types = [
    { name: 'relative', command: 32824 },
    { name: 'fixed', command: 32821 },
    { name: 'standard', command: 32832 },
];
// A new project is horizontal; each letter is one switch.
const sequences = ['V', 'VH', 'VHV', 'VHVH', 'VV', 'H', 'HV', 'HVH'];
// How far a submenu may stand from its bar and still open beside or below its item.
const gap = 12;

// The Relative menu writes its submenus only for Internet Explorer.
const asExplorer = () => {
    Object.defineProperty(Navigator.prototype, 'appName', { get: () => 'Microsoft Internet Explorer' });
};

const project = {
    items: [
        ['a'], ['b', 'b1'], ['c', 'c1'], ['d', 'd1'], ['e'], ['f', 'f1'], ['g'], ['h', 'h1'], ['i'],
    ],
};

// The boxes of every top item's label and cell, and, with the item's submenu opened by
// hovering it, the box of its level-2 layer (the table the hidden layer shows).
async function measure(tab) {
    const tops = project.items.map(([key]) => key);
    const boxes = await tab.evaluate((keys) => {
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        };
        return Object.fromEntries(keys.map((k) => {
            const a = document.querySelector(`a[href="#${k}"]`);
            return [k, { label: box(a), cell: box(a.closest('td')) }];
        }));
    }, tops);
    const layers = {};
    for (const [key, sub] of project.items.filter((i) => i.length > 1)) {
        // The layer is the outermost ancestor of the first sub link that is hidden at rest.
        const found = await tab.evaluate(([k, s]) => {
            let layer = null;
            for (let e = document.querySelector(`a[href="#${s}"]`); e && e !== document.body; e = e.parentElement)
                if (getComputedStyle(e).visibility === 'hidden') layer = e;
            if (layer) layer.dataset.layerOf = k;
            return !!layer;
        }, [key, sub]);
        assert.ok(found, `the submenu of ${key} is hidden at rest`);
        await tab.locator(`a[href="#${key}"]`).hover();
        layers[key] = await tab.evaluate((k) => {
            const layer = document.querySelector(`[data-layer-of="${k}"]`);
            const r = (layer.querySelector('table') ?? layer).getBoundingClientRect();
            return { visible: getComputedStyle(layer).visibility,
                left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        }, key);
        await tab.mouse.move(1270, 790);
    }
    return { boxes, layers };
}

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const type of types) {
    describe(type.name, () => {
        for (const sequence of sequences) {
            test(`after ${sequence} every submenu opens at its item`, async () => {
                const steps = [{ command: type.command },
                    ...[...sequence].map((s) => ({ command: s === 'V' ? VERTICAL : HORIZONTAL }))];
                const tag = `orientation-${type.name}-${sequence}`;
                const page = runPage('orientation', tag, steps);
                const vertical = sequence.endsWith('V');
                const p = await openPage(browser, page, { initScript: asExplorer });
                try {
                    await p.tab.setViewportSize({ width: 1280, height: 800 });
                    const { boxes, layers } = await measure(p.tab);
                    for (const [key, layer] of Object.entries(layers)) {
                        const { label, cell } = boxes[key];
                        const where = `${tag}: the submenu of ${key} at ${JSON.stringify(layer)}, ` +
                            `its item ${JSON.stringify(cell)}`;
                        assert.equal(layer.visible, 'visible', where);
                        if (vertical) {
                            assert.ok(layer.left >= label.right && layer.left <= cell.right + gap, where);
                            assert.ok(layer.top < cell.bottom && layer.bottom > cell.top, where);
                        } else {
                            assert.ok(layer.top >= label.bottom && layer.top <= cell.bottom + gap, where);
                            assert.ok(layer.left < label.right && layer.right > label.left, where);
                        }
                        for (const [other, b] of Object.entries(boxes))
                            assert.ok(!overlaps(layer, b.label), `${where} covers the label of ${other}`);
                    }
                    if (sequence === 'VHV' || sequence === 'VHVH') {
                        await p.tab.locator('a[href="#d"]').hover();
                        await screenshot(p.tab, tag);
                    }
                    assert.deepEqual(p.errors, []);
                } finally {
                    await p.close();
                }
            });
        }
    });
}
