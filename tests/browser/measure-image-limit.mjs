// Finds the longest image list whose page still starts its show in one engine,
// by a binary search over copies of a written page with lists of other
// lengths. kMaxImages (output/ImageLimit.h) keeps a fifth below the lowest.
//
// Usage: node measure-image-limit.mjs ENGINE PAGE [HIGHEST]
// PAGE is a page in the automatic look, such as largest.html of write_test_pages;
// HIGHEST (400000 unless given) bounds the search.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchEngine } from './engines.mjs';

const [engineName, pagePath, highestText = '400000'] = process.argv.slice(2);
if (!engineName || !pagePath) {
    console.error('usage: measure-image-limit.mjs ENGINE PAGE [HIGHEST]');
    process.exit(2);
}

// The page's one `new Array (...)` call holds the list; only its arguments
// change, as only they decide whether the call runs.
const page = readFileSync(pagePath, 'latin1');
const listStart = page.indexOf('new Array (') + 'new Array ('.length;
const listEnd = page.indexOf(');', listStart);
if (listStart < 'new Array ('.length || listEnd < 0) {
    throw new Error(`${pagePath} holds no image list`);
}
const imageText = (index) => `photo-${index}.jpg`;

const work = mkdtempSync(join(tmpdir(), 'image-limit-'));
const browser = await launchEngine(engineName);
try {
    const starts = async (count) => {
        const texts = Array.from({ length: count }, (_, index) => `'${imageText(index)}'`);
        const file = join(work, `${count}.html`);
        const list = texts.join(',');
        writeFileSync(file, page.slice(0, listStart) + list + page.slice(listEnd), 'latin1');
        const tab = await browser.open(pathToFileURL(file).href);
        try {
            return await tab.evaluate(
                ({ count, last }) =>
                    typeof se !== 'undefined' &&
                    se.length === count &&
                    se[count - 1] === last &&
                    document.getElementById('inm').getAttribute('src').startsWith('photo-'),
                { count, last: imageText(count - 1) },
            );
        } finally {
            await tab.close();
            rmSync(file);
        }
    };

    let low = 1; // starts
    let high = Number(highestText) + 1; // taken not to start
    if (!(await starts(low))) {
        throw new Error('a page of one image does not start');
    }
    while (high - low > 1) {
        const middle = Math.floor((low + high) / 2);
        const started = await starts(middle);
        console.log(`${engineName}: ${middle} ${started ? 'starts' : 'does not start'}`);
        if (started) {
            low = middle;
        } else {
            high = middle;
        }
    }
    const bound = low === Number(highestText) ? 'at least ' : '';
    console.log(`${engineName}: the longest list that starts holds ${bound}${low} images`);
} finally {
    await browser.close();
    rmSync(work, { recursive: true, force: true });
}
