// The map panel: its map equals korvalen-render's --map of the same setting pixel for pixel,
// follows the page's steps, reads out its values, and opens, closes and stays through a reload.
// During practice a problem read from a map shows its givens on it, as the desktop's map does.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { canvasPixels, desktopMap, drawFigure, openBrowser, openPage, pictureDifference, reloadPage } from './harness.mjs';

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-map-test-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

const mapShown = (page) => page.evaluate(() => ({
    hidden: document.getElementById('map-panel').hidden,
    pressed: document.getElementById('map-open').getAttribute('aria-pressed'),
    values: document.getElementById('map-values').textContent,
}));

async function setAzimuth(page, azimuth) {
    await page.$eval('#azimuth', (control, value) => {
        control.value = String(value);
        control.dispatchEvent(new Event('input'));
    }, azimuth);
}

describe('the map equals the desktop renderer', () => {
    // Each setting drawn on the page with the map open, then compared with the renderer's map
    // of the same size; `azimuth` turns the bed on the page as --dip-dir does for the renderer.
    const figures = [
        { name: 'start-up settings' },
        { name: 'opposite ways 30 W / 40 E', slope: 30, slopeDir: 'L', dip: 40, thickness: 70 },
        { name: 'slider steps after the map opened', slope: 10, dip: 30, steps: ['slope:25', 'dip:80', 'dip:5'] },
        { name: 'a turned strike', slope: 15, dip: 40, thickness: 60, azimuth: 120 },
        { name: 'a typed outcrop width', slope: 20, dip: 70, width: '117.05' },
    ];
    for (const figure of figures) {
        for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844, ratio: 3, mobile: true }]) {
            test(`${figure.name}, ${viewport.width} x ${viewport.height}`, async () => {
                const page = await openPage(session, { ...viewport, query: '?lang=en' });
                try {
                    await page.click('#map-open');
                    await drawFigure(page, figure);
                    if (figure.azimuth !== undefined) {
                        await setAzimuth(page, figure.azimuth);
                    }
                    const shown = await canvasPixels(page, 'map');
                    // Each map pixel one device pixel.
                    const css = await page.$eval('#map', (c) => c.getBoundingClientRect().width * window.devicePixelRatio);
                    assert.ok(Math.abs(css - shown.width) < 0.01, `${shown.width} map pixels over ${css} device pixels`);
                    const desktop = desktopMap({ ...figure, dipDir: figure.azimuth === undefined ? figure.dipDir : String(figure.azimuth) },
                        shown.width, shown.height, folder, viewport.ratio ?? 1);
                    assert.equal(pictureDifference(shown, desktop), null);
                    assert.deepEqual(page.errors, []);
                } finally {
                    await page.close();
                }
            });
        }
    }

    test('a slider step repaints the map', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.click('#map-open');
            await drawFigure(page, { slope: 10, dip: 30 });
            const before = await canvasPixels(page, 'map');
            await page.focus('#slider');
            await page.keyboard.press('ArrowDown');
            const after = await canvasPixels(page, 'map');
            assert.notEqual(pictureDifference(after, before), null);
            assert.equal(pictureDifference(after, desktopMap({ slope: 10, dip: 31 }, after.width, after.height, folder)), null);
        } finally {
            await page.close();
        }
    });
});

describe('the map panel', () => {
    // On level ground the contacts of a bed of dip δ and thickness t cross the front edge
    // t / sin δ apart at one height.
    const values = [
        { lang: 'en', dip: 90, thickness: 50, text: 'h = 50.00, \u0394z = 0.00' },
        { lang: 'de', dip: 30, thickness: 50, text: 'h = 100,00, \u0394z = 0,00' },
    ];
    for (const v of values) {
        test(`reads out its values, ${v.lang}`, async () => {
            const page = await openPage(session, { query: `?lang=${v.lang}` });
            try {
                await page.click('#map-open');
                await drawFigure(page, { slope: 0, dip: v.dip, thickness: v.thickness });
                assert.equal((await mapShown(page)).values, v.text);
                const named = await page.$eval('#map', (c) => [c.getAttribute('role'), c.getAttribute('aria-label')]);
                assert.deepEqual(named, ['img', v.lang === 'en' ? 'Map of the ground surface' : 'Karte der Gel\u00E4ndeoberfl\u00E4che']);
                assert.equal(await page.$eval('#map-open', (b) => b.textContent), v.lang === 'en' ? 'Map' : 'Karte');
            } finally {
                await page.close();
            }
        });
    }

    test('opens and closes by the menu and Ctrl+M, takes the explanation\'s place and stays through a reload', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { slope: 20, dip: 50 });
            assert.equal((await mapShown(page)).hidden, true);
            await page.click('#map-open');
            const open = await mapShown(page);
            assert.equal(open.hidden, false);
            assert.equal(open.pressed, 'true');
            const picture = await canvasPixels(page, 'map');
            await reloadPage(page);
            assert.deepEqual(await mapShown(page), open);
            assert.equal(pictureDifference(await canvasPixels(page, 'map'), picture), null);
            // The explanation shares the place: each closes the other.
            await page.click('#explain-open');
            assert.equal((await mapShown(page)).hidden, true);
            assert.equal(await page.$eval('#explanation', (e) => e.hidden), false);
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyM');
            await page.keyboard.up('Control');
            assert.equal((await mapShown(page)).hidden, false);
            assert.equal(await page.$eval('#explanation', (e) => e.hidden), true);
            // Practice hides it (but for a problem read from a map) and gives it back.
            assert.equal(await practise(page, outcropWidth, seed), 'width');
            assert.equal((await mapShown(page)).hidden, true);
            assert.equal(await page.$eval('#map-open', (b) => b.disabled), true);
            await page.click('#practice-close');
            assert.equal((await mapShown(page)).hidden, false);
            await page.click('#map-open');
            assert.equal((await mapShown(page)).hidden, true);
            await reloadPage(page);
            assert.equal((await mapShown(page)).hidden, true);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});

// The desktop's map of the first problem of a round of `kind` from `seed` with its givens on the
// front edge (korvalen-problem-map, a binary PPM), as RGBA bytes, and its values in words.
function desktopProblemMap(width, height, scale, seed, kind) {
    const ppm = execFileSync(process.env.KORVALEN_PROBLEM_MAP,
        [String(width), String(height), String(scale), String(seed), kind], { maxBuffer: 256 * 1024 * 1024 });
    const comment = ppm.indexOf('\n') + 1;
    const values = ppm.subarray(comment + 2, ppm.indexOf('\n', comment)).toString('utf8');
    const header = ppm.indexOf('255\n', comment) + 4;
    const data = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        data[i * 4] = ppm[header + i * 3];
        data[i * 4 + 1] = ppm[header + i * 3 + 1];
        data[i * 4 + 2] = ppm[header + i * 3 + 2];
        data[i * 4 + 3] = 255;
    }
    return { width, height, data, values };
}

// A round of one kind (its value in the practice menu: the kind's place in the table) from a
// seed, practice opened first where it is not.
async function practise(page, find, seed) {
    if (await page.$eval('#practice-panel', (p) => p.hidden)) {
        await page.click('#practice-open');
    }
    await page.evaluate((kind, s) => {
        const choice = document.getElementById('practice-find');
        choice.value = String(kind);
        choice.dispatchEvent(new Event('change'));
        const box = document.getElementById('practice-seed');
        box.value = String(s);
        box.dispatchEvent(new Event('change'));
    }, find, seed);
    return page.evaluate(() => KorvalenPractice.problem().find);
}

async function pressCtrlM(page) {
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyM');
    await page.keyboard.up('Control');
}

const mapThickness = 2;
const outcropWidth = 0;
const seed = 4711;

describe('the map during practice', () => {
    for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844, ratio: 3, mobile: true }]) {
        test(`a map problem's givens on its map as the desktop shows them, ${viewport.width} x ${viewport.height}`, async () => {
            const page = await openPage(session, { ...viewport, query: '?lang=en' });
            try {
                assert.equal(await practise(page, mapThickness, seed), 'map-thickness');
                // Closed before practice, it stays closed until asked for.
                assert.equal((await mapShown(page)).hidden, true);
                assert.equal(await page.$eval('#map-open', (b) => b.disabled), false);
                await pressCtrlM(page);
                const open = await mapShown(page);
                assert.equal(open.hidden, false);
                assert.equal(open.pressed, 'true');
                // Beside the practice panel, the explanation still closed.
                assert.equal(await page.$eval('#practice-panel', (p) => p.hidden), false);
                assert.equal(await page.$eval('#explanation', (e) => e.hidden), true);
                const shown = await canvasPixels(page, 'map');
                const desktop = desktopProblemMap(shown.width, shown.height, viewport.ratio ?? 1, seed, 'map-thickness');
                assert.equal(pictureDifference(shown, desktop), null);
                assert.match(desktop.values, /^h = \d+\.\d\d, \u0394z = \d+\.\d\d$/);
                assert.equal(open.values, desktop.values);
                // Not the map's own values, which the problem asks for.
                const own = desktopMap(await page.evaluate(() => {
                    const p = KorvalenPractice.problem();
                    return { slope: p.slope, slopeDir: p.slopeDirection, dip: p.dip, dipDir: p.dipDirection, thickness: p.thickness };
                }), shown.width, shown.height, folder, viewport.ratio ?? 1);
                assert.notEqual(pictureDifference(shown, own), null);
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        });
    }

    test('another kind keeps the map hidden, and closing practice gives it back as it was', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { slope: 20, dip: 50 });
            await page.click('#map-open');
            const before = await canvasPixels(page, 'map');
            const beforeValues = (await mapShown(page)).values;
            // Shown before practice, a map problem's map is shown at once, with its givens.
            assert.equal(await practise(page, mapThickness, seed), 'map-thickness');
            assert.equal((await mapShown(page)).hidden, false);
            assert.equal((await mapShown(page)).values, desktopProblemMap(300, 210, 1, seed, 'map-thickness').values);
            // A width problem's map would give its answer away: hidden, and Ctrl+M does nothing.
            assert.equal(await practise(page, outcropWidth, seed), 'width');
            assert.equal((await mapShown(page)).hidden, true);
            assert.equal(await page.$eval('#map-open', (b) => b.disabled), true);
            await pressCtrlM(page);
            assert.equal((await mapShown(page)).hidden, true);
            // Back to a map problem, the map put away there: it stays away through a reload.
            await practise(page, mapThickness, seed);
            await page.click('#map-open');
            assert.equal((await mapShown(page)).hidden, true);
            await reloadPage(page);
            assert.equal(await page.evaluate(() => KorvalenPractice.problem().find), 'map-thickness');
            assert.equal((await mapShown(page)).hidden, true);
            await page.click('#practice-close');
            const after = await mapShown(page);
            assert.equal(after.hidden, false);
            assert.equal(after.pressed, 'true');
            assert.equal(after.values, beforeValues);
            assert.equal(pictureDifference(await canvasPixels(page, 'map'), before), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});
