// What the browser tests share: build a preview page with qvrn, open it in
// headless Chromium, collect page errors, and poll the page until a condition holds.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { accessSync, constants, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

function isExecutable(path) {
    try {
        accessSync(path, constants.X_OK);
        return true;
    } catch {
        return false;
    }
}

// The system's Chromium, never a browser of Playwright's own.
export function findChromium() {
    if (process.env.CHROMIUM) {
        if (!isExecutable(process.env.CHROMIUM))
            throw new Error(`CHROMIUM=${process.env.CHROMIUM} is not an executable file`);
        return process.env.CHROMIUM;
    }
    for (const dir of (process.env.PATH || '').split(delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            const path = join(dir, name);
            if (dir && isExecutable(path)) return path;
        }
    }
    throw new Error('chromium was not found on PATH; install it with "scripts/install-deps test" ' +
        '(Debian package chromium) or name it in the CHROMIUM environment variable');
}

export function findQvrn() {
    const path = process.env.QVRN;
    if (!path) throw new Error('QVRN must name the qvrn program (CTest sets it)');
    if (!isExecutable(path)) throw new Error(`QVRN=${path} is not an executable file; build the qvrn target`);
    return path;
}

export function outputDir() {
    const dir = process.env.QV_BROWSER_OUTPUT || join(here, 'output');
    mkdirSync(dir, { recursive: true });
    return dir;
}

function run(program, args) {
    const r = spawnSync(program, args, { encoding: 'utf8' });
    if (r.error) throw new Error(`${program}: ${r.error.message}`);
    if (r.status !== 0)
        throw new Error(`${program} ${args.join(' ')} exited with ${r.status}:\n${r.stderr}`);
    return r.stdout;
}

// Builds tests/browser/projects/NAME.json into a project with "qvrn build" and its
// preview page with "qvrn page"; returns the page path and the project as JSON.
// inMemory writes the page from the JSON without a project file, as the designer's
// preview shows a menu, for the settings that a project file does not keep.
export function buildPage(name, { inMemory = false } = {}) {
    const source = join(here, 'projects', `${name}.json`);
    const work = join(outputDir(), 'work');
    mkdirSync(work, { recursive: true });
    const page = join(work, `${name}.htm`);
    if (inMemory) {
        const tool = process.env.QV_PREVIEW_FROM_JSON;
        if (!tool || !isExecutable(tool))
            throw new Error('QV_PREVIEW_FROM_JSON must name the PreviewFromJson program (CTest sets it)');
        run(tool, [source, page]);
    } else {
        const qvrn = findQvrn();
        const project = join(work, `${name}.qvrp`);
        run(qvrn, ['build', source, project]);
        run(qvrn, ['page', project, '-o', page]);
    }
    return { page, project: JSON.parse(readFileSync(source, 'utf8')) };
}

// Builds tests/browser/projects/NAME.json, runs the designer commands of steps on it with
// "qvrn run" and writes the preview page of the result as TAG.htm; returns the page path.
export function runPage(name, tag, steps) {
    const qvrn = findQvrn();
    const work = join(outputDir(), 'work');
    mkdirSync(work, { recursive: true });
    const project = join(work, `${name}.qvrp`);
    run(qvrn, ['build', join(here, 'projects', `${name}.json`), project]);
    const script = join(work, `${tag}.json`);
    writeFileSync(script, JSON.stringify(steps));
    const result = join(work, `${tag}.qvrp`);
    run(qvrn, ['run', project, script, '-o', result]);
    const page = join(work, `${tag}.htm`);
    run(qvrn, ['page', result, '-o', page]);
    return page;
}

// Builds tests/browser/projects/NAME.json and exports it with "qvrn export-html" into
// a folder of its own (page, script and decoration pictures for a local folder);
// returns the page path and the project as JSON.
export function exportPage(name) {
    const qvrn = findQvrn();
    const source = join(here, 'projects', `${name}.json`);
    const folder = join(outputDir(), 'work', `export-${name}`);
    mkdirSync(folder, { recursive: true });
    const project = join(folder, `${name}.qvrp`);
    run(qvrn, ['build', source, project]);
    run(qvrn, ['export-html', project, join(folder, `${name}.html`), '--for-web', '0']);
    return { page: join(folder, `${name}.html`), project: JSON.parse(readFileSync(source, 'utf8')) };
}

// Exports each named project with "qvrn export-js" into one folder and writes a page
// that loads all the scripts, each where the page's own markup places it; returns the
// page path and the projects as JSON.
export function sharedPage(pageName, names, placeScript = (tag) => tag) {
    const qvrn = findQvrn();
    const folder = join(outputDir(), 'work', pageName);
    mkdirSync(folder, { recursive: true });
    const projects = {};
    let body = '';
    for (const name of names) {
        const source = join(here, 'projects', `${name}.json`);
        const project = join(folder, `${name}.qvrp`);
        run(qvrn, ['build', source, project]);
        run(qvrn, ['export-js', project, join(folder, `${name}.js`)]);
        projects[name] = JSON.parse(readFileSync(source, 'utf8'));
        body += placeScript(`<script language="javascript" src="${name}.js"></script>`, name) + '\n';
    }
    const page = join(folder, `${pageName}.html`);
    writeFileSync(page, `<html><head><title>${pageName}</title></head><body>\n${body}</body></html>`);
    return { page, projects };
}

// The test's packages: in the build folder where CTest installed them (QV_NODE_MODULES),
// else beside these files (an "npm ci" run here by hand).
function packageRequire() {
    const base = process.env.QV_NODE_MODULES ? dirname(process.env.QV_NODE_MODULES) : here;
    return createRequire(join(base, 'package.json'));
}

export function resolvePackage(name) {
    return packageRequire().resolve(name);
}

// extraArgs: switches of the test's own, on top of the ones every test runs with.
export async function launchBrowser(extraArgs = []) {
    const executablePath = findChromium();
    const { chromium } = packageRequire()('playwright-core');
    return chromium.launch({
        executablePath,
        headless: true,
        args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', ...extraArgs],
    });
}

const clockStart = Date.UTC(2026, 0, 1);

// Opens a built page in a fresh context. With clock, the page's timers stand still
// until the test moves them on with page.clock.runFor, so hide delays are exact.
// errors collects uncaught exceptions and console errors of the page.
export async function openPage(browser, page, { clock = false, initScript } = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
    const tab = await context.newPage();
    const errors = [];
    tab.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    tab.on('console', (m) => {
        if (m.type() === 'error') errors.push(`console error: ${m.text()}`);
    });
    if (initScript) await tab.addInitScript(initScript);
    if (clock) {
        await tab.clock.install({ time: clockStart });
        await tab.clock.pauseAt(clockStart + 1000);
    }
    await tab.goto(pathToFileURL(page).href);
    return { tab, errors, close: () => context.close() };
}

// Polls fn(arg) in the page until it returns a value deep-equal to expected.
// The polling runs in node, so a paused page clock does not stop it.
export async function until(tab, what, fn, arg, expected, timeout = 10000) {
    const want = JSON.stringify(expected);
    const end = Date.now() + timeout;
    let got;
    for (;;) {
        got = JSON.stringify(await tab.evaluate(fn, arg));
        if (got === want) return;
        if (Date.now() > end) throw new Error(`${what}: expected ${want}, still ${got} after ${timeout} ms`);
        await new Promise((r) => setTimeout(r, 25));
    }
}

// Waits until each element id has the visibility the browser computes for it
// ("visible" or "hidden"; "missing" when the page has no such element).
export async function expectVisible(tab, what, ids, states) {
    await until(tab, what, (list) => list.map((id) => {
        const e = document.getElementById(id);
        return e ? getComputedStyle(e).visibility : 'missing';
    }), ids, states);
}

// The inline background colour that the menu's own script gave an element.
export function inlineBackground(tab, id) {
    return tab.evaluate((i) => document.getElementById(i).style.backgroundColor, id);
}

// "#RRGGBB" as the browser writes colours back.
export function rgb(hex) {
    const v = parseInt(hex.slice(1), 16);
    return `rgb(${(v >> 16) & 255}, ${(v >> 8) & 255}, ${v & 255})`;
}

export async function screenshot(tab, name) {
    await tab.screenshot({ path: join(outputDir(), `${name}.png`) });
}

// Delay of the hide timer in milliseconds, as the scripts compute it.
export function hideDelay(project) {
    return Math.trunc((project.menu.AutoHideDelay ?? 1.0) * 1000);
}

// The text the scripts wrote into the page, hidden layers included, scripts left out.
export function writtenText(tab) {
    return tab.evaluate(() => {
        const body = document.body.cloneNode(true);
        for (const s of body.querySelectorAll('script, noscript')) s.remove();
        return body.textContent;
    });
}
