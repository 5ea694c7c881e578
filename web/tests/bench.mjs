// The browser's slider step against the native one, in one run: at 800 x 640 and 1920 x 1080,
// 200 steps of the slope each (the scene's step, its paint and the copy of the changed
// rectangles to the canvas), median and 95th percentile; the page's time to be ready from
// 127.0.0.1 and the size of the site's WebAssembly; then the page's first load under a poor
// network's throttling (slow-network.mjs), several loads (KORVALEN_BENCH_LOADS, 5 unless
// given), their median time to be ready and the bytes transferred. Prints tables; not a test.
// KORVALEN_BENCH=load runs only the loads.
//
// On a machine that others share, a step now and then waits for the processor, which shows
// in the 95th percentile of both the page and the native step. So each size runs several
// rounds of 200 steps (KORVALEN_BENCH_ROUNDS, 3 unless given), and the table gives the round
// with the lowest 95th percentile of each, the other rounds' in brackets, and the load
// average before and after.
import { execFileSync } from 'node:child_process';
import { existsSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';

import { openBrowser, openPage, site } from './harness.mjs';
import { slowFirstLoad, slowNetwork } from './slow-network.mjs';

const steps = 200;
const rounds = Math.max(1, Number(process.env.KORVALEN_BENCH_ROUNDS || 3));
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

// The round with the lowest 95th percentile, and every round's 95th percentile.
function bestRound(roundTimes) {
    const all = roundTimes.map(quantiles);
    const best = all.reduce((a, b) => (b.p95 < a.p95 ? b : a));
    return { ...best, all: all.map((q) => q.p95) };
}

const loadBefore = loadavg();
const loads = Math.max(1, Number(process.env.KORVALEN_BENCH_LOADS || 5));
const onlyLoads = process.env.KORVALEN_BENCH === 'load';

const session = await openBrowser();
const rows = [];
const slow = [];
try {
    for (const [width, height] of onlyLoads ? [] : sizes) {
        const page = await openPage(session, {
            width: width + 400, height: height + 120, query: `?size=${width}x${height}&lang=en`,
        });
        const browserRounds = [];
        for (let round = 0; round < rounds; ++round) {
            browserRounds.push(await page.evaluate((list) => {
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
            }, positions));
        }
        const browser = bestRound(browserRounds);
        const ready = await page.evaluate(() => performance.getEntriesByName('korvalen-ready')[0]?.startTime);
        await page.close();
        let nativeTimes = null;
        if (native) {
            const nativeRounds = [];
            for (let round = 0; round < rounds; ++round) {
                const out = execFileSync(native, [String(width), String(height), positions.join(',')]).toString();
                nativeRounds.push(out.trim().split(/\s+/).map(Number));
            }
            nativeTimes = bestRound(nativeRounds);
        }
        rows.push({ width, height, browser, native: nativeTimes, ready });
    }
    for (let load = 0; load < loads; ++load) {
        slow.push(await slowFirstLoad(session));
    }
} finally {
    await session.close();
}

const ms = (v) => (v === undefined || v === null ? '-' : v.toFixed(3));
const others = (q) => (q && q.all.length > 1 ? ` (${q.all.map((v) => v.toFixed(2)).join(', ')})` : '');
if (!onlyLoads) {
    console.log(`${steps} steps a round, best of ${rounds} rounds`);
    console.log('| drawing | browser median | browser p95 | native median | native p95 | p95 ratio | page ready |');
    console.log('|---|---|---|---|---|---|---|');
    for (const r of rows) {
        const ratio = r.native ? (r.browser.p95 / r.native.p95).toFixed(1) : '-';
        console.log(`| ${r.width} x ${r.height} | ${ms(r.browser.median)} ms | ${ms(r.browser.p95)} ms${others(r.browser)} | `
            + `${ms(r.native?.median)} ms | ${ms(r.native?.p95)} ms${others(r.native)} | ${ratio}x | ${ms(r.ready)} ms |`);
    }
}
const byReady = [...slow].sort((a, b) => a.ready - b.ready);
const middle = byReady[Math.floor((byReady.length - 1) / 2)];
console.log(`First load, CPU x ${slowNetwork.cpuRate}, ${slowNetwork.downloadThroughput * 8 / 1e6} Mbit/s down, `
    + `${slowNetwork.uploadThroughput * 8 / 1e3} kbit/s up, ${slowNetwork.latency} ms latency, no cache, `
    + `${slow.length} loads:`);
console.log('| page ready (median) | fastest | slowest | transferred until ready | requests | turned glyphs in | transferred by then |');
console.log('|---|---|---|---|---|---|---|');
console.log(`| ${(middle.ready / 1000).toFixed(2)} s | ${(byReady[0].ready / 1000).toFixed(2)} s | `
    + `${(byReady[byReady.length - 1].ready / 1000).toFixed(2)} s | ${(middle.bytes / 1024).toFixed(1)} KB | ${middle.files} | `
    + `${(middle.glyphs / 1000).toFixed(2)} s | ${(middle.glyphBytes / 1024).toFixed(1)} KB |`);
const averages = (l) => l.map((v) => v.toFixed(2)).join(' ');
console.log(`Load average before ${averages(loadBefore)}, after ${averages(loadavg())}`);
const wasm = statSync(join(site, 'korvalen.wasm')).size;
const js = statSync(join(site, 'korvalen.js')).size;
console.log(`WebAssembly ${(wasm / 1024).toFixed(1)} KB, its loader ${(js / 1024).toFixed(1)} KB`);
