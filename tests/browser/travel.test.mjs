// A page that write_travel_page wrote through the wizard, its folder tree
// moved elsewhere: every picture from a file must still load, from the file
// system and from a web server, and the typed address must stand as typed.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, renameSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const travelDir = process.env.KINETARA_TRAVEL_PAGES;
if (!travelDir) {
    throw new Error('KINETARA_TRAVEL_PAGES must name the folder that write_travel_page filled');
}
const written = JSON.parse(readFileSync(join(travelDir, 'travel.json'), 'utf8'));
// Somewhere else, under a name with a blank, as a copy to a stick or a server would be.
const servedRoot = join(travelDir, 'elsewhere');
const movedTree = 'the tree, moved';
const pageParts = [movedTree, ...written.page.split('/')];

let browser;
let server;
let origin;

// Serves servedRoot as a plain static web server does.
function serve(request, response) {
    const { pathname } = new URL(request.url, origin);
    const path = normalize(join(servedRoot, decodeURIComponent(pathname)));
    if (!path.startsWith(servedRoot + sep) || !existsSync(path)) {
        response.writeHead(404).end();
        return;
    }
    const types = { '.htm': 'text/html', '.png': 'image/png' };
    response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
    response.end(readFileSync(path));
}

before(async () => {
    mkdirSync(servedRoot);
    renameSync(join(travelDir, written.tree), join(servedRoot, movedTree));
    server = createServer(serve);
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
});

// Shows each image in the page's own picture with its buttons: Last, Top, then
// Forward through the rest. Gives, by place in the list, the address the
// picture took, whether it loaded or failed, and its width.
async function showEveryImage(url) {
    const context = await browser.newContext();
    try {
        const tab = await context.newPage();
        const errors = [];
        tab.on('pageerror', (error) => errors.push(error.message));
        await tab.goto(url);
        const count = await tab.evaluate(() => se.length);
        const steps = [['Last', count - 1], ['Top', 0]];
        for (let index = 1; index < count - 1; ++index) {
            steps.push(['Forward', index]);
        }
        const shown = [];
        for (const [caption, index] of steps) {
            // Only an event while the picture holds this image's address counts.
            await tab.evaluate((index) => {
                const picture = document.getElementById('inm');
                window.pictureWatch?.abort();
                window.pictureWatch = new AbortController();
                window.pictureOutcome = null;
                const settle = (event) => {
                    if (!window.pictureOutcome && picture.getAttribute('src') === se[index]) {
                        window.pictureOutcome = {
                            src: se[index],
                            event: event.type,
                            width: picture.width,
                        };
                    }
                };
                for (const type of ['load', 'error']) {
                    picture.addEventListener(type, settle, { signal: window.pictureWatch.signal });
                }
            }, index);
            await tab.locator(`input[type=button][value="${caption}"]`).click();
            const outcome = await tab.waitForFunction(() => window.pictureOutcome, null, {
                polling: 50,
            });
            shown[index] = await outcome.jsonValue();
        }
        assert.deepEqual(errors, []);
        return shown;
    } finally {
        await context.close();
    }
}

function checkShown(shown) {
    assert.equal(shown.length, written.rows.length);
    written.rows.forEach((row, index) => {
        if (row.typed) {
            assert.equal(shown[index].src, row.typed);
        } else {
            assert.ok(!shown[index].src.startsWith('/'), `${row.file} has an absolute address`);
            const { src, event, width } = shown[index];
            assert.deepEqual(
                { event, width },
                { event: 'load', width: row.width },
                `${row.file} as ${src}`,
            );
        }
    });
}

describe('a page whose folder tree was moved', () => {
    it('shows every picture from a file when opened from the file system', async () => {
        checkShown(await showEveryImage(pathToFileURL(join(servedRoot, ...pageParts)).href));
    });

    it('shows every picture from a file when served over HTTP', async () => {
        const path = pageParts.map(encodeURIComponent).join('/');
        checkShown(await showEveryImage(`${origin}/${path}`));
    });

    it('holds the typed address exactly as typed', () => {
        const page = readFileSync(join(servedRoot, ...pageParts), 'latin1');
        for (const row of written.rows.filter((row) => row.typed)) {
            assert.ok(page.includes(`'${row.typed}'`), `${row.typed} is not in the page as typed`);
        }
    });
});
