// Predict, then see, in the browser: the kind in the practice menu, the markers moved by the
// pointer (mouse and touch) and the keys, and the check with its verdict from the module; the
// pictures before and after the check those of the desktop's scene for the same seed and guess.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { canvasPixels, openBrowser, openPage, pictureDifference } from './harness.mjs';

const figureTool = process.env.KORVALEN_PREDICTION_FIGURE;
const kSeed = 17;

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// The desktop scene's picture (a binary PPM) as RGBA bytes, as canvasPixels gives the page's.
function scenePicture(width, height, markers, checked) {
    const ppm = execFileSync(figureTool, [String(width), String(height), String(kSeed),
        String(markers.first), String(markers.second), String(markers.chosen), checked ? '1' : '0'],
        { maxBuffer: 64 * 1024 * 1024 });
    const header = ppm.indexOf('255\n') + 4;
    const data = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        data[i * 4] = ppm[header + i * 3];
        data[i * 4 + 1] = ppm[header + i * 3 + 1];
        data[i * 4 + 2] = ppm[header + i * 3 + 2];
        data[i * 4 + 3] = 255;
    }
    return { width, height, data };
}

async function startPrediction(page) {
    await page.click('#practice-open');
    await page.waitForSelector('#practice-panel:not([hidden])');
    await page.evaluate((seed) => {
        const find = document.getElementById('practice-find');
        find.value = [...find.options].find((o) => o.textContent === 'Predict the outcrop, then see').value;
        find.dispatchEvent(new Event('change'));
        const box = document.getElementById('practice-seed');
        box.value = String(seed);
        box.dispatchEvent(new Event('change'));
    }, kSeed);
}

// The page point of a drawing pixel.
async function pagePoint(page, x, y) {
    return page.evaluate((px, py) => {
        const canvas = document.getElementById('drawing');
        const box = canvas.getBoundingClientRect();
        const scale = box.width / canvas.width;
        return { x: box.left + (px + 0.5) * scale, y: box.top + (py + 0.5) * scale };
    }, x, y);
}

const markers = (page) => page.evaluate(() => KorvalenPractice.markers());

describe('predict, then see', () => {
    test('markers dragged and moved by keys, then checked, as the desktop draws them', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await startPrediction(page);
            assert.equal(await page.$eval('#practice-answer-row', (row) => row.hidden), true);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'drawing');
            const { width, height } = await page.$eval('#drawing', (c) => ({ width: c.width, height: c.height }));
            let at = await markers(page);
            assert.equal(at.revealed, false);
            assert.equal(pictureDifference(await canvasPixels(page), scenePicture(width, height, at, false)), null);

            // A drag from the middle of the drawing: the nearer marker comes to the edge and follows.
            const start = await pagePoint(page, Math.round(width / 2), Math.round(height / 3));
            await page.mouse.move(start.x, start.y);
            await page.mouse.down();
            const moved = await markers(page);
            await page.mouse.move(start.x + 40, start.y);
            await page.mouse.up();
            at = await markers(page);
            assert.notDeepEqual(at, moved);

            // Keys: ten and one to the right, then the other marker.
            const chosen = at.chosen;
            const before = chosen === 0 ? at.first : at.second;
            await page.keyboard.down('Shift');
            await page.keyboard.press('ArrowRight');
            await page.keyboard.up('Shift');
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press(' ');
            at = await markers(page);
            assert.equal(Math.abs((chosen === 0 ? at.first : at.second) - before), 11);
            assert.equal(at.chosen, 1 - chosen);
            assert.equal(pictureDifference(await canvasPixels(page), scenePicture(width, height, at, false)), null);

            await page.click('#practice-check');
            const verdict = await page.$eval('#practice-verdict', (p) => p.textContent);
            assert.match(verdict, /^(Right|Wrong): near crossing off by [\d.]+ px \([\d.]+ %\), far crossing off by/);
            assert.equal((await markers(page)).revealed, true);
            assert.equal(await page.$eval('#practice-solution', (s) => s.hidden), false);
            assert.match(await page.$eval('#practice-score', (s) => s.textContent), /of 1$/);
            assert.equal(pictureDifference(await canvasPixels(page), scenePicture(width, height, at, true)), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    test('a touch drag moves a marker on a phone', async () => {
        const page = await openPage(session, { width: 412, height: 915, ratio: 2, mobile: true, query: '?lang=en' });
        try {
            await startPrediction(page);
            const before = await markers(page);
            const { width, height } = await page.$eval('#drawing', (c) => ({ width: c.width, height: c.height }));
            const start = await pagePoint(page, Math.round(width / 2), Math.round(height / 3));
            await page.touchscreen.touchStart(start.x, start.y);
            await page.touchscreen.touchMove(start.x + 30, start.y);
            await page.touchscreen.touchEnd();
            assert.notDeepEqual(await markers(page), before);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});

describe('predict, then see, reloaded', () => {
    // A reload takes the round up again: the markers where they were left, the check's misses.
    test('the markers and the check come back after a reload', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        try {
            await startPrediction(page);
            await page.keyboard.down('Shift');
            await page.keyboard.press('ArrowLeft');
            await page.keyboard.up('Shift');
            const left = await markers(page);
            await page.reload({ waitUntil: 'load' });
            await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
            await page.waitForSelector('#practice-panel:not([hidden])');
            assert.deepEqual(await markers(page), left);
            await page.click('#practice-check');
            const verdict = await page.$eval('#practice-verdict', (p) => p.textContent);
            const shown = await canvasPixels(page);
            await page.reload({ waitUntil: 'load' });
            await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
            await page.waitForSelector('#practice-panel:not([hidden])');
            assert.equal(await page.$eval('#practice-verdict', (p) => p.textContent), verdict);
            assert.equal(pictureDifference(await canvasPixels(page), shown), null);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });
});
