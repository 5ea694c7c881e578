// The page's service worker: keeps every file of the site, so that the page opens and works
// with no network after its first visit. The build writes the site's version and its list
// of files into `site` below; the cache is named after that version, so a new version's
// worker fetches the new files past the browser's cache and, once it is active, deletes the
// caches of every other version.
'use strict';

const site = { version: 'unbuilt', files: [] }; // the build's list replaces this line
const cacheName = `korvalen-${site.version}`;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        await cache.addAll(site.files.map((file) => new Request(file, { cache: 'reload' })));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name !== cacheName && name.startsWith('korvalen-')) {
                await caches.delete(name);
            }
        }
        await self.clients.claim();
    })());
});

// The site's files from the cache first ("?lang=de" and the like name the same page); what
// it does not hold from the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        const kept = await cache.match(request, { ignoreSearch: true, ignoreVary: true });
        return kept || fetch(request);
    })());
});
