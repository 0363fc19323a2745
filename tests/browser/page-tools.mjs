// What the browser tests do to a written page, in any engine.
import { Buffer } from 'node:buffer';
import { readFileSync, writeFileSync } from 'node:fs';

// A copy of the page at path beside it, so that its addresses lead to the same
// files, with page-harness.js run before anything of its own; gives the copy's
// path. The script before the page's <HTML> makes the same document: the parser
// opens the head for it and takes the page's own <HTML> and <HEAD> into the ones
// it made.
const harness = readFileSync(new URL('page-harness.js', import.meta.url), 'utf8');
export function harnessedCopy(path) {
    const copy = `${path}.harnessed.html`;
    const script = Buffer.from(`<SCRIPT>${harness}</SCRIPT>`);
    writeFileSync(copy, Buffer.concat([script, readFileSync(path)]));
    return copy;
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
