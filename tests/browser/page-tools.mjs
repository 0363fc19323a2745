// What the browser tests do to a written page, in any engine.
import { Buffer } from 'node:buffer';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

// A copy of the page at path beside it, so that its addresses lead to the same
// files, with page-harness.js run before anything of its own; gives the copy's
// path. The script before the classic page's <HTML> makes the same document:
// the parser opens the head for it and takes the page's own <HTML> and <HEAD>
// into the ones it made. A page in standards mode would lose its doctype so,
// and takes the script after its charset instead.
//
// With policy, the copy enforces a Content Security Policy from a meta element
// put before every script and style: policy(hashes) gives its text from the
// hashes of the copy's scripts and styles (see InlineHashes).
const harness = readFileSync(new URL('page-harness.js', import.meta.url), 'utf8');
const charset = Buffer.from('<meta charset="utf-8">\n');
export function harnessedCopy(path, { policy, name = 'harnessed' } = {}) {
    const copy = `${path}.${name}.html`;
    const page = readFileSync(path);
    const script = Buffer.from(`<script>${harness}</script>\n`);
    const at = page.indexOf(charset);
    if (at < 0) {
        if (policy) {
            throw new Error(`${path} declares no charset to put a policy after`);
        }
        writeFileSync(copy, Buffer.concat([script, page]));
        return copy;
    }
    const head = page.subarray(0, at + charset.length);
    const rest = Buffer.concat([script, page.subarray(at + charset.length)]);
    let meta = Buffer.alloc(0);
    if (policy) {
        const content = policy(inlineHashes(rest));
        meta = Buffer.from(`<meta http-equiv="Content-Security-Policy" content="${content}">\n`);
    }
    writeFileSync(copy, Buffer.concat([head, meta, rest]));
    return copy;
}

// The 'sha256-...' source of each inline script and style in a page, as a
// Content Security Policy allows them: { scripts: [...], styles: [...] }.
export function inlineHashes(page) {
    const text = page.toString('latin1');
    const hash = (body) =>
        createHash('sha256').update(Buffer.from(body, 'latin1')).digest('base64');
    const hashes = (element) =>
        [...text.matchAll(new RegExp(`<${element}>([^]*?)</${element}>`, 'g'))].map(
            ([, body]) => `'sha256-${hash(body)}'`,
        );
    return { scripts: hashes('script'), styles: hashes('style') };
}

// Watches for the browser to load or give up on the picture of text; the
// returned function waits for it. Chromium may fire load twice for the first
// picture, so only an event while src is text counts; a change of src cancels
// the old picture's pending load event, so such an event is text's own.
export async function watchPicture(tab, text) {
    await tab.evaluate((text) => {
        const picture = document.getElementById('inm');
        window.pictureWatch?.abort();
        const watch = new AbortController();
        window.pictureWatch = watch;
        window.pictureOutcome = new Promise((resolve) => {
            const settle = (event) => {
                if (picture.getAttribute('src') === text) {
                    watch.abort();
                    resolve({ event: event.type, width: picture.width });
                }
            };
            for (const type of ['load', 'error']) {
                picture.addEventListener(type, settle, { signal: watch.signal });
            }
        });
    }, text);
    return () => tab.evaluate(() => window.pictureOutcome);
}

// Loads urls in a pool of frameCount frames of the page it runs in (passed to
// tab.evaluate, so it stands alone), each frame going on to the next address
// once page-harness.js in it has reported, and resolves to the reports by
// index. With counts, a report counts once its page has asked for
// counts[index] pictures from its own address; one without requests comes
// from a page whose script did not run and counts at once. A frame made anew
// costs many times what a navigation of one does.
export function loadInFrames({ urls, frameCount, counts }) {
    return new Promise((resolve) => {
        const reports = new Array(urls.length);
        let next = 0;
        let left = urls.length;
        const frames = [];
        const loadNext = (frame) => {
            if (next < urls.length) {
                frame.dataset.page = next;
                frame.src = urls[next++];
            }
        };
        addEventListener('message', (event) => {
            const frame = frames.find((candidate) => candidate.contentWindow === event.source);
            const page = Number(frame.dataset.page);
            const report = event.data;
            const finished =
                !counts ||
                !report.requested ||
                (report.href === urls[page] && report.requested.length >= counts[page]);
            if (!finished || reports[page]) {
                return;
            }
            reports[page] = report;
            if (--left === 0) {
                resolve(reports);
            }
            loadNext(frame);
        });
        for (let count = 0; count < Math.min(frameCount, urls.length); ++count) {
            const frame = document.createElement('iframe');
            frames.push(frame);
            document.body.append(frame);
            loadNext(frame);
        }
    });
}
