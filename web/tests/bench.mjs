// The browser's slider step against the native one, in one run: at 800 x 640 and 1920 x 1080,
// 200 steps of the slope each (the scene's step, its paint and the copy of the changed
// rectangles to the canvas), median and 95th percentile; the page's time to be ready from
// 127.0.0.1 and the size of the site's WebAssembly. Prints a table; not a test.
import { execFileSync } from 'node:child_process';
import { existsSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { openBrowser, openPage, site } from './harness.mjs';

const steps = 200;
const sizes = [[800, 640], [1920, 1080]];
const native = existsSync(process.env.KORVALEN_SCENE_STEPS || '') ? process.env.KORVALEN_SCENE_STEPS : null;

// The positions the slider runs through: up and down the whole range.
const positions = Array.from({ length: steps }, (_, i) => {
    const t = (i + 1) % 180;
    return t <= 90 ? t : 180 - t;
});

function quantiles(times) {
    const sorted = [...times].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
    return { median: at(0.5), p95: at(0.95) };
}

const session = await openBrowser();
const rows = [];
try {
    for (const [width, height] of sizes) {
        const page = await openPage(session, {
            width: width + 400, height: height + 120, query: `?size=${width}x${height}&lang=en`,
        });
        const browser = await page.evaluate((list) => {
            const m = KorvalenPage.module();
            const drawing = KorvalenPage.drawing();
            const times = [];
            for (const position of list) {
                const start = performance.now();
                m._kv_slider(position);
                m._kv_paint();
                drawing.copyChanged();
                times.push(performance.now() - start);
            }
            return times;
        }, positions);
        const ready = await page.evaluate(() => performance.getEntriesByName('korvalen-ready')[0]?.startTime);
        await page.close();
        let nativeTimes = null;
        if (native) {
            const out = execFileSync(native, [String(width), String(height), positions.join(',')]).toString();
            nativeTimes = out.trim().split(/\s+/).map(Number);
        }
        rows.push({ width, height, browser: quantiles(browser), native: nativeTimes && quantiles(nativeTimes), ready });
    }
} finally {
    await session.close();
}

const ms = (v) => (v === undefined || v === null ? '-' : v.toFixed(3));
console.log('| drawing | browser median | browser p95 | native median | native p95 | p95 ratio | page ready |');
console.log('|---|---|---|---|---|---|---|');
for (const r of rows) {
    const ratio = r.native ? (r.browser.p95 / r.native.p95).toFixed(1) : '-';
    console.log(`| ${r.width} x ${r.height} | ${ms(r.browser.median)} ms | ${ms(r.browser.p95)} ms | `
        + `${ms(r.native?.median)} ms | ${ms(r.native?.p95)} ms | ${ratio}x | ${ms(r.ready)} ms |`);
}
const wasm = statSync(join(site, 'korvalen.wasm')).size;
const js = statSync(join(site, 'korvalen.js')).size;
console.log(`WebAssembly ${(wasm / 1024).toFixed(1)} KB, its loader ${(js / 1024).toFixed(1)} KB`);
