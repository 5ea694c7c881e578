// node offline.mjs <folder> <version>: writes the list of the built site's files and its
// version into the folder's service worker (sw.js), which keeps them for visits with no
// network. The version is the program's and a digest of every file, so that each new build
// of the site is a new version to the browsers that keep the old one.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

// The files a browser asks for: not the pre-compressed forms (the server sends them in
// their files' place), nor the worker itself.
export function siteFiles(folder) {
    return readdirSync(folder).filter((name) => statSync(join(folder, name)).isFile()
        && !/\.(br|gz)$/.test(name) && name !== 'sw.js').sort();
}

export function writeWorker(folder, version) {
    const files = siteFiles(folder);
    const digest = createHash('sha256');
    for (const name of files) {
        digest.update(name).update('\0').update(readFileSync(join(folder, name)));
    }
    const site = { version: `${version}-${digest.digest('hex').slice(0, 12)}`, files: ['./', ...files] };
    const worker = join(folder, 'sw.js');
    const source = readFileSync(worker, 'utf8');
    const line = /^const site = .*$/m;
    if (!line.test(source)) {
        throw new Error(`${worker} has no line for the site's list`);
    }
    writeFileSync(worker, source.replace(line, `const site = ${JSON.stringify(site)};`));
    return site;
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const site = writeWorker(process.argv[2], process.argv[3]);
    console.log(`Service worker: ${site.files.length} files, version ${site.version}`);
}
