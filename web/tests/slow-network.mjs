// The page's first load on a school tablet's poor network, as Chromium emulates it: the
// processor four times slower, 1.6 Mbit/s down and 750 kbit/s up with 150 ms latency, and no
// cache. Ready is the page's own mark `korvalen-ready` (the first picture drawn into the
// canvas and every control wired), counted from the start of the navigation; the bytes are
// what came over the network until then (the sum of every finished request's encoded length,
// headers included, as Chromium counts them). Then the time and bytes until the labels' turned
// glyphs, which the page fetches once it is ready, have arrived. Each load runs in a browser context of its own,
// so that neither the cache nor a service worker of an earlier load helps it.
export const slowNetwork = {
    cpuRate: 4,
    latency: 150,
    downloadThroughput: (1.6e6 / 8),
    uploadThroughput: (750e3 / 8),
};

export async function slowFirstLoad(session, { query = '?lang=en', width = 1024, height = 768 } = {}) {
    const context = await session.browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width, height, deviceScaleFactor: 1 });
        const cdp = await page.createCDPSession();
        let bytes = 0;
        const files = new Map();
        cdp.on('Network.responseReceived', (event) => files.set(event.requestId, event.response.url));
        cdp.on('Network.loadingFinished', (event) => {
            bytes += event.encodedDataLength;
        });
        await cdp.send('Network.enable');
        await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
        await cdp.send('Network.emulateNetworkConditions', {
            offline: false,
            latency: slowNetwork.latency,
            downloadThroughput: slowNetwork.downloadThroughput,
            uploadThroughput: slowNetwork.uploadThroughput,
        });
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowNetwork.cpuRate });
        await page.goto(session.base + query, { waitUntil: 'load', timeout: 60000 });
        await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
        const ready = await page.evaluate(() => performance.getEntriesByName('korvalen-ready')[0].startTime);
        const atReady = bytes;
        const requests = files.size;
        await page.waitForSelector('body[data-glyphs="true"]', { timeout: 60000 });
        const glyphs = await page.evaluate(() => performance.getEntriesByName('korvalen-glyphs')[0].startTime);
        const atGlyphs = bytes;
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        await page.close();
        return { ready, bytes: atReady, files: requests, glyphs, glyphBytes: atGlyphs };
    } finally {
        await context.close();
    }
}
