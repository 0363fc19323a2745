// A page that write_travel_page wrote through the wizard, its folder tree
// moved elsewhere: every picture from a file must still load, from the file
// system and from a web server, and the typed address must stand as typed.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, renameSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchEngine } from './engines.mjs';
import { harnessedCopy, watchPicture } from './page-tools.mjs';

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
    const types = { '.htm': 'text/html', '.html': 'text/html', '.png': 'image/png' };
    response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
    response.end(readFileSync(path));
}

before(async () => {
    mkdirSync(servedRoot);
    renameSync(join(travelDir, written.tree), join(servedRoot, movedTree));
    server = createServer(serve);
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await launchEngine(process.env.KINETARA_BROWSER);
});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
});

// Shows each image in the page's own picture with its buttons: Last, Top, then
// Forward through the rest. Gives, by place in the list, the address the
// picture took, whether it loaded or failed, and its width. The page runs on
// page-harness.js's clock, which stands still, so the show never moves on by
// itself between two presses.
async function showEveryImage(url) {
    const tab = await browser.open(url);
    try {
        const texts = await tab.evaluate(() => [...se]);
        const steps = [['Last', texts.length - 1], ['Top', 0]];
        for (let index = 1; index < texts.length - 1; ++index) {
            steps.push(['Forward', index]);
        }
        const shown = [];
        for (const [caption, index] of steps) {
            const outcome = await watchPicture(tab, texts[index]);
            await tab.click(`input[type=button][value="${caption}"]`);
            shown[index] = { src: texts[index], ...(await outcome()) };
        }
        assert.deepEqual(await tab.evaluate(() => window.pageHarness.errors), []);
        return shown;
    } finally {
        await tab.close();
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
        const copy = harnessedCopy(join(servedRoot, ...pageParts));
        checkShown(await showEveryImage(pathToFileURL(copy).href));
    });

    it('shows every picture from a file when served over HTTP', async () => {
        const copy = harnessedCopy(join(servedRoot, ...pageParts)).split(sep).at(-1);
        const path = [...pageParts.slice(0, -1), copy].map(encodeURIComponent).join('/');
        checkShown(await showEveryImage(`${origin}/${path}`));
    });

    it('holds the typed address exactly as typed', () => {
        const page = readFileSync(join(servedRoot, ...pageParts), 'latin1');
        for (const row of written.rows.filter((row) => row.typed)) {
            assert.ok(page.includes(`'${row.typed}'`), `${row.typed} is not in the page as typed`);
        }
    });
});
