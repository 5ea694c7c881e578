// The page in headless Chromium against the desktop: figures drawn through the page's own
// controls equal korvalen-render's pixel for pixel and text for text; typed values, the
// press on the bed, practice, the terms document and a press on the phone's reduced drawing.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    canvasPixels, controlTexts, desktopFigure, drawFigure, openBrowser, openPage,
    pictureDifference, pressOnDrawing, render, renderArguments,
} from './harness.mjs';

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-web-test-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

// Settings and slider sequences, each drawn on the page and by korvalen-render.
const figures = [
    { name: 'start-up settings' },
    { name: 'same way 20/50', slope: 20, dip: 50 },
    { name: 'opposite ways 30 W / 40 E', slope: 30, slopeDir: 'L', dip: 40 },
    { name: 'dip gentler than slope', slope: 40, dip: 25, thickness: 70 },
    { name: 'horizontal bed on a slope', slope: 15, dipDir: 'L', dip: 0 },
    { name: 'cliff', slope: 90, dip: 45, dipDir: 'L' },
    { name: 'bed parallel to the ground', slope: 35, dip: 35 },
    { name: 'negative thickness', slope: 10, dip: 60, thickness: -40 },
    { name: 'thickness 0', slope: 10, dip: 60, thickness: 0 },
    { name: 'thick bed past the block', slope: 5, dip: 10, thickness: 300 },
    { name: 'typed outcrop width', slope: 20, dip: 70, width: '117.05' },
    { name: 'slider sequence', slope: 10, dip: 30, steps: ['slope:25', 'dip:80', 'dip:5', 'slope:0', 'slope:60'] },
    { name: 'back and forth', slope: 45, dip: 45, dipDir: 'L', steps: ['dip:46', 'dip:44', 'slope:44', 'slope:46', 'dip:90'] },
    { name: 'held press on the bed', slope: 20, dip: 50, press: [400, 420] },
    { name: 'held press beside the bed', slope: 20, dip: 50, press: [20, 20] },
    { name: 'wide drawing', size: [1366, 600], slope: 25, slopeDir: 'L', dip: 65, dipDir: 'L' },
    { name: 'full HD drawing', size: [1920, 1080], slope: 12, dip: 80, steps: ['dip:33'] },
];

describe('figures equal the desktop renderer', () => {
    for (const figure of figures) {
        test(figure.name, async () => {
            const [width, height] = figure.size || [800, 640];
            const page = await openPage(session, {
                width: Math.max(1366, width + 400), height: Math.max(768, height + 100),
                query: `?size=${width}x${height}&lang=en`,
            });
            try {
                await drawFigure(page, figure);
                const desktop = desktopFigure(figure, width, height, folder);
                assert.equal(pictureDifference(await canvasPixels(page), desktop), null);
                const texts = await controlTexts(page);
                for (const [name, text] of Object.entries(desktop.texts)) {
                    if (name in texts) {
                        assert.equal(texts[name], text, name);
                    }
                }
                assert.deepEqual(page.errors, []);
            } finally {
                await page.close();
            }
        });
    }
});

describe('typed values', () => {
    const cases = [
        { name: 'a width that is not a number', line: 'width-line', typed: ' 12,5x ', message: "'12,5x' is not a valid floating point value" },
        { name: 'a thickness that is not an integer', line: 'thickness-line', typed: '4.5', message: "'4.5' is not a valid integer value" },
        { name: 'a width whose thickness overflows', line: 'width-line', typed: '1e300', message: "'1e300' is not a valid outcrop width: the true thickness derived from it does not fit a 32-bit integer" },
        { name: 'German: a width with a point and letters', line: 'width-line', typed: 'abc', lang: 'de', message: '„abc“ ist kein gültiger Gleitkommawert' },
    ];
    for (const c of cases) {
        test(c.name, async () => {
            const page = await openPage(session, { query: `?lang=${c.lang || 'en'}` });
            try {
                const before = await canvasPixels(page);
                const textsBefore = await controlTexts(page);
                await page.click(`#${c.line}`);
                await page.waitForSelector('#entry-dialog[open]');
                await page.$eval('#entry-edit', (edit) => { edit.value = ''; });
                await page.type('#entry-edit', c.typed);
                await page.keyboard.press('Enter');
                await page.waitForSelector('#message-dialog[open]');
                assert.equal(await page.$eval('#message-text', (p) => p.textContent), c.message);
                assert.equal(await page.$eval('#entry-dialog', (d) => d.open), false);
                // Nothing changed.
                assert.equal(pictureDifference(await canvasPixels(page), before), null);
                assert.deepEqual(await controlTexts(page), textsBefore);
            } finally {
                await page.close();
            }
        });
    }

    test('a typed width with a German comma sets the thickness', async () => {
        const page = await openPage(session, { query: '?lang=de&size=800x640' });
        try {
            await page.click('#width-line');
            await page.waitForSelector('#entry-dialog[open]');
            // The dialog offers the width as the lines show it, with a comma.
            assert.match(await page.$eval('#entry-edit', (e) => e.value), /^\d+,\d\d$/);
            // 81.5 on level ground with a vertical bed: the thickness 81.5 rounds to the even 82,
            // and the repainted diagram measures 82.
            await page.$eval('#entry-edit', (edit) => { edit.value = '81,5'; });
            await page.keyboard.press('Enter');
            const texts = await controlTexts(page);
            assert.equal(texts.Label2, 'Ausstrichbreite: 82,00');
            assert.equal(texts.Label3, 'Wahre Mächtigkeit: 82');
        } finally {
            await page.close();
        }
    });
});

describe('explanation beside the drawing', () => {
    // The numbers equal the desktop's but for the last bits of extended precision, which the
    // browser computes in a software type of its own.
    const settings = [
        { name: 'same way', slope: 20, dip: 50 },
        { name: 'opposite ways', slope: 30, slopeDir: 'L', dip: 40 },
        { name: 'parallel', slope: 35, dip: 35 },
        { name: 'vertical', slope: 10, dip: 90, thickness: -40 },
    ];
    for (const s of settings) {
        test(s.name, async () => {
            const page = await openPage(session, { query: '?size=800x640&lang=en' });
            try {
                await page.click('#explain-open');
                await drawFigure(page, s);
                const args = renderArguments(s, 800, 640).concat(['--explain']);
                const desktop = JSON.parse(execFileSync(render, args,
                    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' } }));
                const lines = await page.$$eval('#explanation-lines p', (ps) => ps.map((p) => p.textContent));
                const shown = JSON.parse(await page.evaluate(() => {
                    const t = KorvalenPage.texts();
                    return KorvalenPage.module().ccall('kv_explain', 'string',
                        ['number', 'number', 'number', 'number', 'number', 'number', 'number'],
                        [t.slope, t.slopeDirection.charCodeAt(0), t.dip, t.dipDirection.charCodeAt(0), t.trueThickness, 800, 640]);
                }));
                const near = (a, b) => (a === null ? b === undefined : Math.abs(a - b) <= 1e-12 * Math.max(1, Math.abs(a)));
                assert.ok(near(desktop.TheoreticalWidth, shown.theoreticalWidth), 'theoretical width');
                assert.equal(shown.measuredWidth, desktop.MeasuredWidth);
                assert.ok(near(desktop.VerticalThickness, shown.verticalThickness), 'vertical thickness');
                assert.ok(near(desktop.MapWidth, shown.mapWidth), 'map width');
                assert.deepEqual(shown.specialCases, desktop.SpecialCases);
                assert.ok(lines.some((line) => line.startsWith(`Measured on the diagram: ${desktop.MeasuredWidth.toFixed(2)}`)), lines.join('\n'));
                assert.equal(lines[3], { same: 'Slope and dip point the same way', opposite: 'Slope and dip point opposite ways', level: 'The ground is level' }[desktop.Relation]);
            } finally {
                await page.close();
            }
        });
    }
});

describe('a horizontal bed and the view from the west', () => {
    // The page says what the desktop says: a horizontal bed has no dip direction, and the
    // block seen from the west is named, in both languages.
    const words = {
        en: { horizontal: 'A horizontal bed: no dip direction', bed: '(horizontal bed)',
            west: 'Block seen from the west (the ground slopes west by 27\u00B0 or more)',
            east: 'Block seen from the east', westShort: ', block seen from the west' },
        de: { horizontal: 'Horizontale Schicht: keine Fallrichtung', bed: '(horizontale Schicht)',
            west: 'Block von Westen gesehen (das Gel\u00E4nde f\u00E4llt um 27\u00B0 oder mehr nach Westen)',
            east: 'Block von Osten gesehen', westShort: ', Block von Westen gesehen' },
    };
    for (const lang of ['en', 'de']) {
        test(lang, async () => {
            const page = await openPage(session, { query: `?size=800x640&lang=${lang}` });
            const shown = async (figure) => {
                await drawFigure(page, figure);
                return {
                    lines: await page.$$eval('#explanation-lines p', (ps) => ps.map((p) => p.textContent)),
                    description: await page.$eval('#drawing', (d) => d.getAttribute('aria-description')),
                };
            };
            try {
                await page.click('#explain-open');
                const west = await shown({ slope: 15, dip: 0, dipDir: 'L' });
                const east = await shown({ slope: 15, dip: 0, dipDir: 'R' });
                assert.deepEqual(west, east);
                assert.equal(west.lines[3], words[lang].horizontal);
                assert.equal(west.lines[4], words[lang].east);
                assert.ok(west.description.includes(words[lang].bed), west.description);
                const fromWest = await shown({ slope: 30, slopeDir: 'L', dip: 40 });
                assert.equal(fromWest.lines[4], words[lang].west);
                assert.ok(fromWest.description.endsWith(words[lang].westShort), fromWest.description);
            } finally {
                await page.close();
            }
        });
    }
});

describe('keyboard', () => {
    test('the slider by arrow keys and a value line by Enter', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.focus('#slider');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('PageDown');
            assert.equal((await controlTexts(page)).Label1, 'Slope : 4°');
            await page.focus('#thickness-line');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#entry-dialog[open]');
            await page.keyboard.press('Backspace');
            await page.keyboard.type('70');
            await page.keyboard.press('Enter');
            assert.equal((await controlTexts(page)).Label3, 'True Thickness   : 70');
            // Escape leaves the value as it was.
            await page.focus('#width-line');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#entry-dialog[open]');
            await page.keyboard.type('1');
            await page.keyboard.press('Escape');
            assert.equal((await controlTexts(page)).Label3, 'True Thickness   : 70');
        } finally {
            await page.close();
        }
    });
});

describe('press and hold', () => {
    test('the labels come with the press and go with the release', async () => {
        const figure = { slope: 20, dip: 50 };
        const page = await openPage(session, { query: '?size=800x640&lang=en' });
        try {
            await drawFigure(page, figure);
            const plain = await canvasPixels(page);
            await pressOnDrawing(page, 400, 420);
            const held = await canvasPixels(page);
            assert.equal(pictureDifference(held, desktopFigure({ ...figure, press: [400, 420] }, 800, 640, folder)), null);
            assert.notEqual(pictureDifference(held, plain), null);
            await page.mouse.up();
            assert.equal(pictureDifference(await canvasPixels(page), plain), null);
        } finally {
            await page.close();
        }
    });
});

describe('practice', () => {
    // The desktop's worksheet of the same seed asks the same first problem.
    test('seed 4711 gives the desktop\'s problem', async () => {
        const pdf = join(folder, 'sheet.pdf');
        execFileSync(render, ['--worksheet', '1', '--seed', '4711', '--kind', 'mixed', '--difficulty', 'mixed', '--out', pdf],
            { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' } });
        const sheet = execFileSync('pdftotext', ['-raw', pdf, '-']).toString().replace(/\s+/g, ' ');
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.click('#practice-open');
            await page.waitForSelector('#practice-panel:not([hidden])');
            await page.$eval('#practice-seed', (seed) => {
                seed.value = '4711';
                seed.dispatchEvent(new Event('change'));
            });
            const problem = await page.$eval('#practice-problem', (p) => p.textContent);
            assert.ok(sheet.includes(problem.replace(/\s+/g, ' ')), `${problem}\nnot in\n${sheet}`);
            // While a problem is shown the settings are locked.
            assert.equal(await page.$eval('#slider', (s) => s.disabled), true);
        } finally {
            await page.close();
        }
    });

    // The kinds on a turned strike are offered, ask the worksheet's problems and draw them
    // turned: the scene holds the dip azimuth that the statement names.
    test('the kinds on a turned strike give the desktop\'s problems, drawn at their azimuth', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.click('#practice-open');
            await page.waitForSelector('#practice-panel:not([hidden])');
            const kinds = await page.$$eval('#practice-find option', (all) => all.map((o) => [o.value, o.textContent]));
            for (const name of ['Find the apparent dip', 'Find the true dip', 'Find the thickness, strike oblique']) {
                assert.ok(kinds.some(([, text]) => text === name), `${name} in ${kinds}`);
            }
            const pdf = join(folder, 'turned.pdf');
            execFileSync(render, ['--worksheet', '1', '--seed', '4711', '--kind', 'oblique-thickness', '--out', pdf],
                { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' } });
            const sheet = execFileSync('pdftotext', ['-raw', pdf, '-']).toString().replace(/\s+/g, '');
            await page.evaluate(() => {
                const find = document.getElementById('practice-find');
                find.value = [...find.options].find((o) => o.textContent === 'Find the thickness, strike oblique').value;
                find.dispatchEvent(new Event('change'));
                const seed = document.getElementById('practice-seed');
                seed.value = '4711';
                seed.dispatchEvent(new Event('change'));
            });
            const problem = await page.$eval('#practice-problem', (p) => p.textContent);
            assert.ok(sheet.includes(problem.replace(/\s+/g, '')), `${problem}\nnot in\n${sheet}`);
            const azimuth = Number(/towards (\d+)\u00B0/.exec(problem)[1]);
            assert.ok(azimuth % 180 !== 90, `a turned strike: ${azimuth}`);
            assert.equal(await page.evaluate(() => KorvalenPage.texts().dipAzimuth), azimuth);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});

describe('practice across a resize', () => {
    async function practiceAt(page, seed) {
        await page.click('#practice-open');
        await page.waitForSelector('#practice-panel:not([hidden])');
        await page.$eval('#practice-seed', (input, value) => {
            input.value = value;
            input.dispatchEvent(new Event('change'));
        }, String(seed));
    }
    // Drawing pixels other than white in the top-left corner, where only the legend is drawn.
    function legendPixels(picture) {
        let count = 0;
        for (let y = 2; y < 40; ++y) {
            for (let x = 2; x < 200; ++x) {
                const i = (y * picture.width + x) * 4;
                count += picture.data[i] === 255 && picture.data[i + 1] === 255 && picture.data[i + 2] === 255 ? 0 : 1;
            }
        }
        return count;
    }

    // A problem's labels stay on the drawing when the window changes its size: the picture is
    // the one a page opened at the new size shows for the same problem.
    test('the labels stay when the window is made smaller', async () => {
        const page = await openPage(session, { width: 1366, height: 768, query: '?lang=en' });
        let resized;
        try {
            await practiceAt(page, 4711);
            const sizeBefore = await page.$eval('#drawing', (c) => [c.width, c.height]);
            await page.setViewport({ width: 1300, height: 740 });
            await page.waitForFunction((w, h) => {
                const c = document.getElementById('drawing');
                return c.width !== w || c.height !== h;
            }, { timeout: 5000 }, ...sizeBefore);
            await new Promise((done) => setTimeout(done, 200));
            resized = await canvasPixels(page);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
        const fresh = await openPage(session, { width: 1300, height: 740, query: '?lang=en' });
        try {
            await practiceAt(fresh, 4711);
            assert.ok(legendPixels(resized) > 0, 'the legend is drawn');
            assert.equal(pictureDifference(resized, await canvasPixels(fresh)), null);
        } finally {
            await fresh.close();
        }
    });
});

describe('practice in German', () => {
    // The panel's texts are the window's translation, also where a command's access key has
    // moved to another letter since (the page looks texts up without the marker as well).
    test('the panel speaks German', async () => {
        const page = await openPage(session, { query: '?lang=de' });
        try {
            await page.click('#practice-open');
            const texts = await page.$$eval('#practice-panel [data-tr]', (all) => all.map((e) => e.textContent));
            for (const text of ['Üben', 'Startwert:', 'Antwort:', 'Prüfen', 'Schließen', 'Neue Aufgabe', 'Lösung zeigen']) {
                assert.ok(texts.includes(text), `${text} not in ${texts}`);
            }
            assert.equal(await page.evaluate(() => KorvalenLanguage.tr('PracticeWindow', 'See&d:')), 'Start&wert:');
            assert.equal(await page.evaluate(() => KorvalenLanguage.tr('PracticeWindow', 'No such text')), 'No such text');
        } finally {
            await page.close();
        }
    });
});

describe('verdicts', () => {
    // Seed 1247's first problem was made from t = 39 and states w = 40.78, whose answer is
    // 38.998: both count, and the verdict's numbers have the decimals that decide it.
    test('seed 1247 at the edges of the tolerance', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await page.click('#practice-open');
            await page.waitForSelector('#practice-panel:not([hidden])');
            await page.$eval('#practice-seed', (seed) => {
                seed.value = '1247';
                seed.dispatchEvent(new Event('change'));
            });
            const verdict = async (typed) => {
                await page.$eval('#practice-answer', (input, text) => { input.value = text; }, typed);
                await page.click('#practice-check');
                return page.$eval('#practice-verdict', (p) => p.textContent);
            };
            assert.equal(await verdict('40'), 'Right: 40.00 lies within 1.00 of 39.00.');
            // The later answers are judged too; the score keeps the first, and says so, as the
            // window's verdict does.
            const kept = ' The score keeps your first answer to this problem, which was right.';
            assert.equal(await verdict('37.998'),
                `Wrong: 37.9980 is 1.0001 away from 38.9981; an answer counts within 1.0000.${kept}`);
            assert.equal(await verdict('40.001'),
                `Wrong: 40.001 is 1.001 away from 39.000; an answer counts within 1.000.${kept}`);
        } finally {
            await page.close();
        }
    });
});

describe('terms document', () => {
    // F1 opens the document converted from the same RTF, its formatting kept: the first term
    // red and bold, the formulae indented.
    for (const [lang, term] of [['en', 'True Thickness'], ['de', 'Wahre Mächtigkeit'], ['es', 'Espesor real'],
        ['fr', 'Épaisseur réelle'], ['pt-BR', 'Espessura verdadeira']]) {
        test(lang, async () => {
            const page = await openPage(session, { query: `?lang=${lang}` });
            try {
                await page.keyboard.press('F1');
                await page.waitForSelector('#terms-dialog[open] .terms-document');
                const first = await page.evaluate(() => {
                    const runs = [...document.querySelectorAll('#terms-document span')];
                    const run = runs.find((r) => r.textContent.trim() !== '');
                    const style = getComputedStyle(run);
                    const indented = [...document.querySelectorAll('#terms-document p')]
                        .some((p) => parseFloat(getComputedStyle(p).textIndent) > 0);
                    return { text: run.textContent.trim(), color: style.color, weight: style.fontWeight, indented };
                });
                assert.equal(first.text, term);
                assert.equal(first.color, 'rgb(255, 0, 0)');
                assert.ok(Number(first.weight) >= 600);
                assert.ok(first.indented);
            } finally {
                await page.close();
            }
        });
    }
});

describe('a press on the phone', () => {
    // The reduced drawing reads the pointer in drawing pixels; its labels are drawn larger,
    // and the release gives back the desktop's picture.
    test('lands on the same drawing pixel', async () => {
        const page = await openPage(session, { width: 360, height: 640, ratio: 2, mobile: true, query: '?lang=en' });
        try {
            const size = await page.$eval('#drawing', (c) => [c.width, c.height]);
            const figure = { slope: 20, dip: 50 };
            await drawFigure(page, figure);
            const desktop = desktopFigure(figure, size[0], size[1], folder);
            assert.equal(pictureDifference(await canvasPixels(page), desktop), null);
            await pressOnDrawing(page, 400, 420);
            assert.equal(await page.$eval('#status-0', (s) => s.textContent), 'X:400  Y:420');
            assert.notEqual(pictureDifference(await canvasPixels(page), desktop), null, 'labelled');
            await page.mouse.up();
            assert.equal(pictureDifference(await canvasPixels(page), desktop), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});
