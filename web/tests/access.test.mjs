// The page for readers who use a screen reader or the keyboard: axe-core's WCAG 2.0 and 2.1
// A and AA rules find nothing in either language, with each of the panels beside the drawing
// open; the value lines are announced once when they change and nothing on pointer moves; a
// key makes the press that labels the bed; the slider reads its value line.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    canvasPixels, desktopFigure, drawFigure, openBrowser, openPage, pictureDifference, pressOnDrawing,
} from './harness.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const wcagAA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-access-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

// axe-core's violations on the page as it is now: each rule's id, impact and the elements it
// found, one line each for the failure message. The checker is evaluated through the
// browser's debugging protocol, which the page's script policy does not govern.
async function violations(page) {
    await page.evaluate(axeSource);
    const found = await page.evaluate(async (tags) => {
        const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
        return result.violations.map((v) => ({
            id: v.id, impact: v.impact, nodes: v.nodes.length,
            targets: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`),
        }));
    }, wcagAA);
    return found.map((v) => `${v.id} (${v.impact}, ${v.nodes} nodes): ${v.targets.join(' | ')}`);
}

describe('axe-core finds no WCAG 2.1 AA violation', () => {
    const states = [
        { name: 'the drawing alone', open: null },
        { name: 'the explanation open', open: '#explain-open', shown: '#explanation' },
        { name: 'practice open', open: '#practice-open', shown: '#practice-panel' },
        { name: 'the map open', open: '#map-open', shown: '#map-panel' },
        // A problem read from a map (the practice menu's third kind), its map beside practice.
        { name: 'a map problem\'s map beside practice', open: '#practice-open', shown: '#practice-panel', find: 2, then: '#map-open', thenShown: '#map-panel' },
        { name: 'the terms open', open: '#terms-open', shown: '#terms-dialog[open] #terms-document' },
    ];
    for (const lang of ['en', 'de']) {
        for (const state of states) {
            test(`${lang}: ${state.name}`, async () => {
                const page = await openPage(session, { query: `?lang=${lang}` });
                try {
                    if (state.open) {
                        await page.click(state.open);
                        await page.waitForSelector(`${state.shown}:not([hidden])`);
                    }
                    if (state.then) {
                        await page.$eval('#practice-find', (choice, kind) => {
                            choice.value = String(kind);
                            choice.dispatchEvent(new Event('change'));
                        }, state.find);
                        await page.click(state.then);
                        await page.waitForSelector(`${state.thenShown}:not([hidden])`);
                    }
                    assert.deepEqual(await violations(page), []);
                    assert.deepEqual(page.errors, []);
                } finally {
                    await page.close();
                }
            });
        }
    }
});

// Every change of a live region's text from now on, kept in the page as { id, text }: what a
// screen reader announces.
async function watchLiveRegions(page) {
    await page.evaluate(() => {
        window.liveChanges = [];
        const regions = [...document.querySelectorAll('[aria-live], [role="status"], [role="alert"], [role="log"]')]
            .filter((region) => region.getAttribute('aria-live') !== 'off');
        const last = new Map(regions.map((region) => [region, region.textContent]));
        new MutationObserver(() => {
            for (const region of regions) {
                if (region.textContent !== last.get(region)) {
                    last.set(region, region.textContent);
                    window.liveChanges.push({ id: region.id || region.tagName, text: region.textContent });
                }
            }
        }).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    });
}

const liveChanges = (page) => page.evaluate(() => window.liveChanges);

// Where a key presses: the bed's middle in drawing pixels, from the scene.
const bedMiddle = (page) => page.evaluate(() => {
    const m = KorvalenPage.module();
    const middle = m.HEAP32.subarray(m._kv_bed_middle() >> 2);
    return { shows: middle[0] === 1, x: middle[1], y: middle[2] };
});

describe('announcements', () => {
    test('nothing on pointer moves, though the status bar follows the pointer', async () => {
        const page = await openPage(session, { query: '?size=800x640&lang=en' });
        try {
            await drawFigure(page, { slope: 20, dip: 50 });
            const middle = await bedMiddle(page);
            await watchLiveRegions(page);
            const statusBefore = await page.$eval('#status-0', (s) => s.textContent);
            // Over the block, onto the bed (the pointer's hand) and off it again.
            for (const [x, y] of [[100, 100], [300, 400], [middle.x, middle.y], [middle.x + 1, middle.y], [600, 200]]) {
                const box = await page.$eval('#drawing', (canvas) => canvas.getBoundingClientRect().toJSON());
                await page.mouse.move(box.left + x + 0.5, box.top + y + 0.5);
            }
            assert.notEqual(await page.$eval('#status-0', (s) => s.textContent), statusBefore);
            assert.deepEqual(await liveChanges(page), []);
        } finally {
            await page.close();
        }
    });

    test('a slider step announces the width when it changes, once, and nothing when it stays', async () => {
        const page = await openPage(session, { query: '?size=800x640&lang=en' });
        try {
            // A vertical bed under a slope s crops out over t / cos s; the diagram measures it on
            // its pixels, which at 19° and 20° give the same width.
            await drawFigure(page, { slope: 19, dip: 90, thickness: 50 });
            await page.evaluate(() => document.querySelector('input[name="target"][value="0"]').click());
            await watchLiveRegions(page);
            await page.focus('#slider');
            const widthAfterStep = async () => {
                await page.keyboard.press('ArrowDown');
                return page.$eval('#width-line', (l) => l.textContent.trim());
            };
            const at20 = await widthAfterStep();
            assert.deepEqual(await liveChanges(page), [], at20);
            const at21 = await widthAfterStep();
            const width = Number(/^Width of Outcrop : (\d+\.\d\d)$/.exec(at21)[1]);
            assert.ok(Math.abs(width - 50 / Math.cos((21 * Math.PI) / 180)) < 0.5, at21);
            assert.notEqual(at21, at20);
            assert.deepEqual(await liveChanges(page), [{ id: 'value-announcement', text: at21 }]);
        } finally {
            await page.close();
        }
    });
    test('a typed thickness announces both lines it changes, in one announcement', async () => {
        const page = await openPage(session, { query: '?size=800x640&lang=de' });
        try {
            await watchLiveRegions(page);
            await page.click('#thickness-line');
            await page.waitForSelector('#entry-dialog[open]');
            await page.$eval('#entry-edit', (edit) => { edit.value = '70'; });
            await page.keyboard.press('Enter');
            // Level ground and a vertical bed: the width is the thickness.
            assert.deepEqual(await liveChanges(page), [{ id: 'value-announcement', text: 'Ausstrichbreite: 70,00Wahre Mächtigkeit: 70' }]);
            assert.deepEqual(await page.$$eval('#value-announcement p', (ps) => ps.map((p) => p.textContent)),
                ['Ausstrichbreite: 70,00', 'Wahre Mächtigkeit: 70']);
        } finally {
            await page.close();
        }
    });
});

describe('the press from the keyboard', () => {
    const figure = { slope: 20, dip: 50 };
    const words = {
        labelled: 'The bed is labelled with its outcrop width and true thickness.',
        released: 'The labels are taken away.',
    };
    for (const key of ['KeyL', 'Enter', 'Space']) {
        test(`${key} on the drawing labels the bed at its middle, as the mouse does, and lets go`, async () => {
            const page = await openPage(session, { query: '?size=800x640&lang=en' });
            try {
                await drawFigure(page, figure);
                const plain = await canvasPixels(page);
                const middle = await bedMiddle(page);
                assert.ok(middle.shows);
                await page.focus('#drawing');
                await page.keyboard.down(key);
                const held = await canvasPixels(page);
                assert.notEqual(pictureDifference(held, plain), null);
                assert.equal(await page.$eval('#value-announcement', (r) => r.textContent), words.labelled);
                await page.keyboard.up(key);
                assert.equal(pictureDifference(await canvasPixels(page), plain), null);
                assert.equal(await page.$eval('#value-announcement', (r) => r.textContent), words.released);
                // The mouse pressed at the same pixel, and the desktop's press there.
                await pressOnDrawing(page, middle.x, middle.y);
                assert.equal(pictureDifference(held, await canvasPixels(page)), null);
                await page.mouse.up();
                assert.equal(pictureDifference(held,
                    desktopFigure({ ...figure, press: [middle.x, middle.y] }, 800, 640, folder)), null);
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        });
    }

    test('seen from the west the middle is on the mirrored bed', async () => {
        const west = { slope: 30, slopeDir: 'L', dip: 40 };
        const page = await openPage(session, { query: '?size=800x640&lang=en' });
        try {
            await drawFigure(page, west);
            const middle = await bedMiddle(page);
            await page.focus('#drawing');
            await page.keyboard.down('KeyL');
            assert.equal(pictureDifference(await canvasPixels(page),
                desktopFigure({ ...west, press: [middle.x, middle.y] }, 800, 640, folder)), null);
            assert.notEqual(await page.$eval('#status-2', (s) => s.textContent), '');
            await page.keyboard.up('KeyL');
        } finally {
            await page.close();
        }
    });

    test('the keys are named on the drawing in both languages', async () => {
        for (const [lang, hint] of [['en', /^Press and hold L, Enter or Space/], ['de', /^L, die Eingabetaste oder die Leertaste/]]) {
            const page = await openPage(session, { query: `?lang=${lang}` });
            try {
                const named = await page.$eval('#drawing', (d) => [d.tabIndex, d.getAttribute('aria-keyshortcuts'), d.title]);
                assert.equal(named[0], 0);
                assert.equal(named[1], 'L Enter Space');
                assert.match(named[2], hint);
            } finally {
                await page.close();
            }
        }
    });
});

describe('the slider reads its value line', () => {
    test('Slope : 20° and Dip : 35°', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await drawFigure(page, { slope: 20, dip: 35, steps: ['slope:20'] });
            assert.equal(await page.$eval('#slider', (s) => s.getAttribute('aria-valuetext')), 'Slope : 20\u00B0');
            await page.evaluate(() => document.querySelector('input[name="target"][value="1"]').click());
            assert.equal(await page.$eval('#slider', (s) => s.getAttribute('aria-valuetext')), 'Dip : 35\u00B0');
        } finally {
            await page.close();
        }
    });
});

// The Tab order against what is seen: the menu, the controls, the drawing, the panel beside
// or below it; inside each, a control on the same row as the one before lies to its right,
// any other below it or in a column to its right. No element takes a place of its own in
// the order (a positive tabindex).
describe('Tab follows what is seen', () => {
    const regions = ['.menu', '#controls', '#drawing', '.side-panel'];
    const screens = [
        { name: 'controls beside the drawing', width: 1366, height: 768 },
        { name: 'controls above the drawing', width: 768, height: 1024 },
        { name: 'practice on a phone', width: 390, height: 844, ratio: 3, mobile: true, open: '#practice-open' },
    ];
    for (const screen of screens) {
        test(screen.name, async () => {
            const page = await openPage(session, { ...screen, query: '?lang=en' });
            try {
                if (screen.open) {
                    await page.click(screen.open);
                }
                assert.deepEqual(await page.$$eval('[tabindex]', (all) => all.filter((e) => e.tabIndex > 0).map((e) => e.id)), []);
                // From the first control on, as a reader's first Tab reaches it.
                await page.focus('#save-png');
                const order = [];
                for (let i = 0; i < 80; ++i) {
                    if (i > 0) {
                        await page.keyboard.press('Tab');
                    }
                    const focused = await page.evaluate((names) => {
                        const e = document.activeElement;
                        if (!e || e === document.body) {
                            return null;
                        }
                        const box = e.getBoundingClientRect();
                        return {
                            id: e.id || e.textContent.trim(), region: names.findIndex((name) => e.closest(name)),
                            top: box.top, bottom: box.bottom, left: box.left, right: box.right,
                        };
                    }, regions);
                    if (!focused || (order.length > 0 && focused.id === order[0].id)) {
                        break;
                    }
                    order.push(focused);
                }
                assert.ok(order.some((e) => e.id === 'drawing'), order.map((e) => e.id).join(' '));
                for (let i = 1; i < order.length; ++i) {
                    const [a, b] = [order[i - 1], order[i]];
                    const where = `${a.id} before ${b.id}`;
                    assert.ok(b.region >= a.region, where);
                    if (b.region !== a.region) {
                        continue;
                    }
                    const overlap = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                    const sameRow = overlap > 0.5 * Math.min(a.bottom - a.top, b.bottom - b.top);
                    assert.ok(sameRow ? b.left >= a.left : b.top >= a.top || b.left >= a.right, where);
                }
            } finally {
                await page.close();
            }
        });
    }
});
