// The page's service worker (sw.js), which keeps the site for visits with no network, is
// registered once the page is ready and has its labels' glyphs, so that its copying of the
// site does not slow the first load; only where the page is served (a browser has no service
// worker for a file).
'use strict';

if ('serviceWorker' in navigator && /^https?:$/.test(window.location.protocol)) {
    KorvalenGlyphs.arrived.then(() => navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn(`Korvalen will not work offline: ${error && error.message ? error.message : error}`);
    }), () => {});
}
