// The page with no network after its first visit (its service worker keeps the site), the
// labels' turned glyphs that come after the page is ready, the manifest that makes it a web
// app, and the page opened as a file, which cannot start and says how to serve it.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    canvasPixels, desktopFigure, drawFigure, openBrowser, openPage, pictureDifference, pressOnDrawing, site,
} from './harness.mjs';

const root = join(import.meta.dirname, '..', '..');
const version = /^project\(Korvalen VERSION ([0-9.]+)/m.exec(readFileSync(join(root, 'CMakeLists.txt'), 'utf8'))[1];
const languages = ['en', ...readFileSync(join(root, 'translations', 'languages.txt'), 'utf8').split('\n')
    .map((line) => line.trim()).filter((line) => line && !line.startsWith('#'))];

let session;
let folder;
before(async () => {
    session = await openBrowser();
    folder = mkdtempSync(join(tmpdir(), 'korvalen-offline-test-'));
});
after(async () => {
    await session.close();
    rmSync(folder, { recursive: true, force: true });
});

// Once the worker keeps the site and answers the page's requests.
async function workerReady(page) {
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) {
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    });
}

async function openTerms(page) {
    await page.click('#terms-open');
    await page.waitForFunction(() => document.getElementById('terms-dialog').open
        && document.getElementById('terms-document').textContent.trim().length > 100, { timeout: 10000 });
    const text = await page.$eval('#terms-document', (element) => element.textContent);
    await page.click('#terms-dialog button[value="close"]');
    return text;
}

describe('with no network', () => {
    test('the worker keeps every file of the site under the version', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        await workerReady(page);
        const kept = await page.evaluate(async () => {
            const names = await caches.keys();
            const cache = await caches.open(names[0]);
            return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
        });
        assert.equal(kept.names.length, 1);
        assert.match(kept.names[0], new RegExp(`^korvalen-${version.replace('.', '\\.')}-[0-9a-f]{12}$`));
        for (const file of ['/', '/index.html', '/korvalen.wasm', '/korvalen.js', '/page.js', '/korvalen.css',
            '/manifest.webmanifest', '/icon-192.png', '/glyphs-turned.bin', ...languages.flatMap((code) =>
                [`/terms.${code}.html`, `/terms.${code}.css`])]) {
            assert.ok(kept.files.includes(file), `${file} not kept`);
        }
        assert.ok(!kept.files.some((file) => /\.(br|gz)$/.test(file) || file === '/sw.js'));
        await page.close();
    });

    for (const code of ['en', 'de']) {
        test(`reloaded offline (${code}), the page draws, steps and opens the terms`, async () => {
            const page = await openPage(session, { query: `?lang=${code}` });
            await workerReady(page);
            const online = await canvasPixels(page);
            const termsOnline = await openTerms(page);

            const cdp = await page.createCDPSession();
            await cdp.send('Network.enable');
            await cdp.send('Network.emulateNetworkConditions', {
                offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
            });
            const answered = [];
            page.on('response', (response) => answered.push([response.url(), response.fromServiceWorker()]));
            await page.reload({ waitUntil: 'load' });
            await page.waitForSelector('body[data-ready="true"][data-glyphs="true"]', { timeout: 10000 });
            assert.equal(await page.evaluate(() => document.documentElement.lang), code);
            assert.equal(pictureDifference(await canvasPixels(page), online), null);

            const before = await page.$eval('#slope-line', (element) => element.textContent);
            await page.focus('#slider');
            await page.keyboard.press('ArrowDown');
            assert.equal(await page.$eval('#slider', (element) => element.value), '1');
            const after = await page.$eval('#slope-line', (element) => element.textContent);
            assert.notEqual(after, before);
            assert.match(after, /\b1\u00B0/);
            assert.notEqual(pictureDifference(await canvasPixels(page), online), null);

            assert.equal(await openTerms(page), termsOnline);
            assert.ok(answered.length > 5);
            for (const [url, fromWorker] of answered) {
                assert.ok(fromWorker, `${url} came from the network`);
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe('the labels\' turned glyphs', () => {
    test('come after the page is ready; a label held before draws no text, one held after the desktop\'s', async () => {
        // A context of its own: no worker of the tests before answers the page from its cache.
        const context = await session.browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.setRequestInterception(true);
        let held = null;
        page.on('request', (request) => {
            if (request.url().endsWith('/glyphs-turned.bin')) {
                held = request;
            } else {
                request.continue();
            }
        });
        try {
            await page.goto(`${session.base}?size=800x640&lang=en`, { waitUntil: 'load' });
            await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
            await page.waitForFunction(() => performance.getEntriesByName('korvalen-ready').length === 1);
            // A bed turned to a dip azimuth of 120 (two pages up from east): its held labels
            // are written along the front edge, turned.
            const figure = { slope: 20, dip: 50 };
            await drawFigure(page, figure);
            await page.focus('#azimuth');
            await page.keyboard.press('PageUp');
            await page.keyboard.press('PageUp');
            assert.equal(await page.$eval('#azimuth', (element) => element.value), '120');
            assert.ok(held, 'the glyphs were not asked for once the page was ready');
            assert.equal(await page.evaluate(() => document.body.dataset.glyphs), undefined);

            const plain = await canvasPixels(page);
            const desktop = desktopFigure({ ...figure, dipDir: '120', press: [400, 420] }, 800, 640, folder);
            await pressOnDrawing(page, 400, 420);
            const early = await canvasPixels(page);
            assert.notEqual(pictureDifference(early, plain), null);
            assert.notEqual(pictureDifference(early, desktop), null);
            await page.mouse.up();
            assert.equal(pictureDifference(await canvasPixels(page), plain), null);

            await held.continue();
            await page.waitForSelector('body[data-glyphs="true"]', { timeout: 10000 });
            assert.equal(pictureDifference(await canvasPixels(page), plain), null);
            await pressOnDrawing(page, 400, 420);
            assert.equal(pictureDifference(await canvasPixels(page), desktop), null);
            await page.mouse.up();
            assert.deepEqual(errors, []);
        } finally {
            await context.close();
        }
    });
});

describe('web app', () => {
    test('the manifest parses, names the program and its icons', async () => {
        const page = await openPage(session, { query: '?lang=en' });
        const cdp = await page.createCDPSession();
        const answer = await cdp.send('Page.getAppManifest');
        assert.deepEqual(answer.errors, []);
        assert.match(answer.url, /\/manifest\.webmanifest$/);
        const manifest = JSON.parse(answer.data);
        assert.equal(manifest.name, 'Korvalen');
        assert.equal(manifest.short_name, 'Korvalen');
        assert.equal(manifest.display, 'standalone');
        assert.equal(new URL(manifest.start_url, answer.url).href, session.base);
        assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
        const purposes = new Set();
        for (const icon of manifest.icons) {
            const png = Buffer.from(await (await fetch(new URL(icon.src, answer.url))).arrayBuffer());
            assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')], icon.src);
            // The picture's size, from its header, is the size the manifest gives.
            assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
            assert.equal(icon.type, 'image/png');
            purposes.add(`${icon.purpose} ${icon.sizes}`);
        }
        assert.deepEqual([...purposes].sort(), ['any 192x192', 'any 512x512', 'maskable 512x512']);
        await page.close();
    });

    test('a maskable icon keeps the drawing inside the middle circle', () => {
        // Outside a circle of four fifths of the width, the icon is its background alone.
        const png = readFileSync(join(site, 'icon-maskable-512.png'));
        assert.equal(png.readUInt32BE(16), 512);
        const svg = readFileSync(join(root, 'resources', 'icons', 'korvalen-maskable.svg'), 'utf8');
        const [, scale] = /scale\(([0-9.]+)\)/.exec(svg);
        // The drawing spans 20..236 by 40..216 of korvalen.svg's 256, about its middle (128, 128),
        // its lines 6 wide.
        const corner = Math.hypot(128 - 20 + 3, 128 - 40 + 3) * Number(scale);
        assert.ok(corner <= 0.4 * 512, `the drawing's corner ${corner.toFixed(1)} px from the middle`);
    });
});

describe('opened as a file', () => {
    const words = JSON.parse(/const KorvalenServeWords = (.*);\s*$/s.exec(readFileSync(join(site, 'serve-words.js'), 'utf8'))[1]);

    test('the words are there in every language', () => {
        assert.deepEqual(Object.keys(words).sort(), [...languages].sort());
        for (const code of languages) {
            assert.match(words[code].how, /python3 -m http\.server/);
            assert.match(words[code].how, /tools\/web\.sh/);
        }
        assert.notEqual(words.de.heading, words.en.heading);
    });

    for (const code of ['en', 'de']) {
        test(`the page says how to serve it and shows no control (${code})`, async () => {
            const page = await session.browser.newPage();
            const errors = [];
            page.on('pageerror', (error) => errors.push(error.message));
            await page.goto(`file://${join(site, 'index.html')}?lang=${code}`, { waitUntil: 'load' });
            await page.waitForSelector('body[data-file-notice="true"]', { timeout: 10000 });
            const shown = await page.evaluate(() => ({
                lang: document.documentElement.lang,
                notice: [...document.querySelectorAll('#file-notice > *')].map((element) => element.textContent),
                role: document.getElementById('file-notice').getAttribute('role'),
                visibleControls: [...document.querySelectorAll('button, input, select, canvas, [role="status"]')]
                    .filter((element) => element.checkVisibility()).map((element) => element.id || element.tagName),
                failure: document.getElementById('start-failure') !== null,
                ready: document.body.dataset.ready,
            }));
            assert.equal(shown.lang, code);
            assert.deepEqual(shown.notice, [words[code].heading, words[code].reason, words[code].how]);
            assert.equal(shown.role, 'alert');
            assert.deepEqual(shown.visibleControls, []);
            assert.equal(shown.failure, false);
            assert.equal(shown.ready, undefined);
            assert.deepEqual(errors, []);
            await page.close();
        });
    }
});
