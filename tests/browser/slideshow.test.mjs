// Drives the slideshow pages that write_test_pages wrote, in the browser engine
// that KINETARA_BROWSER names. The pages' timers run on page-harness.js's
// clock, which stands still until a test moves it, so each step of the show
// happens exactly when the test moves the clock and no test waits for real
// time to pass.
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchEngine } from './engines.mjs';
import { harnessedCopy, loadInFrames, watchPicture } from './page-tools.mjs';

const pagesDir = process.env.KINETARA_TEST_PAGES;
if (!pagesDir) {
    throw new Error('KINETARA_TEST_PAGES must name the folder that write_test_pages filled');
}
const pages = JSON.parse(readFileSync(join(pagesDir, 'pages.json'), 'utf8'));

const engineName = process.env.KINETARA_BROWSER;
let browser;

before(async () => {
    browser = await launchEngine(engineName);
    console.log(`in ${await browser.version()}`);
});

after(async () => {
    await browser?.close();
});

const harnessed = new Map();
function harnessedPage(file) {
    if (!harnessed.has(file)) {
        harnessed.set(file, pathToFileURL(harnessedCopy(join(pagesDir, file))).href);
    }
    return harnessed.get(file);
}

const pageErrors = (tab) => tab.evaluate(() => window.pageHarness.errors);

// Opens the page and runs body on it, failing on any script
// error the page raises: a broken script block shows up here first.
async function withPage(page, body) {
    const tab = await browser.open(harnessedPage(page.file));
    try {
        assert.deepEqual(await pageErrors(tab), [], 'while loading');
        await body(tab);
        assert.deepEqual(await pageErrors(tab), []);
    } finally {
        await tab.close();
    }
}

// Moves the page's clock on, running each timer that falls due on the way.
async function runFor(tab, ms) {
    await tab.evaluate((ms) => window.pageHarness.runFor(ms), ms);
}

// Which of the page's images the picture shows, by its place in the list; -1 for none.
async function shownIndex(tab, page) {
    const src = await tab.evaluate(() => document.getElementById('inm').getAttribute('src'));
    return page.images.findIndex((image) => image.text === src);
}

async function press(tab, caption) {
    await tab.click(`input[type=button][value="${caption}"]`);
}

// Chooses the option by its label and tells the page, as a user's choice does.
async function choose(tab, selector, label) {
    await tab.evaluate(
        ({ selector, label }) => {
            const list = document.querySelector(selector);
            list.selectedIndex = [...list.options].findIndex((option) => option.label === label);
            for (const type of ['input', 'change']) {
                list.dispatchEvent(new Event(type, { bubbles: true }));
            }
        },
        { selector, label },
    );
}

async function countPictureChanges(tab) {
    await tab.evaluate(() => {
        window.pictureChanges = 0;
        new MutationObserver((records) => {
            window.pictureChanges += records.length;
        }).observe(document.getElementById('inm'), { attributeFilter: ['src'] });
    });
    return async () => tab.evaluate(() => window.pictureChanges);
}

describe('the show in the custom look', () => {
    const page = pages.custom;
    const delay = page.delayMs;

    it('cycles through the images 0, 1, 2, 0, one per delay', async () => {
        await withPage(page, async (tab) => {
            assert.equal(await shownIndex(tab, page), 0);
            let shown = 0;
            for (const next of [1, 2, 0]) {
                await runFor(tab, delay - 1);
                assert.equal(await shownIndex(tab, page), shown, 'changed before the delay');
                await runFor(tab, 1);
                assert.equal(await shownIndex(tab, page), next);
                shown = next;
            }
        });
    });

    it('stops on Stop', async () => {
        await withPage(page, async (tab) => {
            await runFor(tab, delay);
            await press(tab, 'Stop');
            await runFor(tab, 10 * delay);
            assert.equal(await shownIndex(tab, page), 1);
        });
    });

    it('advances once per delay after Start pressed twice', async () => {
        await withPage(page, async (tab) => {
            await press(tab, 'Start');
            await press(tab, 'Start');
            const changes = await countPictureChanges(tab);
            await runFor(tab, 6 * delay);
            assert.equal(await changes(), 6);

            await press(tab, 'Stop');
            const shown = await shownIndex(tab, page);
            await runFor(tab, 10 * delay);
            assert.equal(await shownIndex(tab, page), shown, 'a timer outlived Stop');
        });
    });

    it('draws the frame table with the chosen border', async () => {
        await withPage(page, async (tab) => {
            const { borderWidth, borderColour } = page.frame;
            const border = await tab.evaluate((colourName) => {
                const probe = document.createElement('div');
                probe.style.color = colourName;
                document.body.append(probe);
                const colour = getComputedStyle(probe).color;
                probe.remove();
                const style = getComputedStyle(document.querySelector('table.tb1'));
                const sides = ['Top', 'Right', 'Bottom', 'Left'].map((side) => ({
                    width: style[`border${side}Width`],
                    style: style[`border${side}Style`],
                    colour: style[`border${side}Color`],
                }));
                return { colour, sides };
            }, borderColour);
            for (const side of border.sides) {
                assert.deepEqual(side, { width: borderWidth, style: 'solid', colour: border.colour });
            }
        });
    });
});

describe('the buttons in the automatic look', () => {
    const page = pages.automatic;

    it('Top, Last, Back and Forward show the right image and stop the show', async () => {
        await withPage(page, async (tab) => {
            const steps = [
                ['Last', 2],
                ['Top', 0],
                ['Forward', 1],
                ['Forward', 2],
                ['Forward', 2], // already at the end
                ['Back', 1],
                ['Back', 0],
                ['Back', 0], // already at the start
            ];
            for (const [caption, expected] of steps) {
                await press(tab, caption);
                assert.equal(await shownIndex(tab, page), expected, `after ${caption}`);
            }
            await runFor(tab, 3 * page.delayMs);
            assert.equal(await shownIndex(tab, page), 0, 'the show went on');
        });
    });

    it('zooms by 10% per button and to the size chosen in the selector', async () => {
        await withPage(page, async (tab) => {
            const zoom = () =>
                tab.evaluate(() => {
                    const picture = document.getElementById('inm');
                    return { style: picture.style.zoom, applied: getComputedStyle(picture).zoom };
                });
            assert.deepEqual(await zoom(), { style: '100%', applied: '1' });

            await press(tab, 'Zoom in');
            assert.deepEqual(await zoom(), { style: '110%', applied: '1.1' });
            await press(tab, 'Zoom out');
            await press(tab, 'Zoom out');
            assert.deepEqual(await zoom(), { style: '90%', applied: '0.9' });

            await choose(tab, '#oPerc', '150%');
            assert.deepEqual(await zoom(), { style: '150%', applied: '1.5' });
            await choose(tab, '#oPerc', 'Size');
            assert.deepEqual(await zoom(), { style: '150%', applied: '1.5' });
        });
    });
});

describe('image texts with quote, backslash, </SCRIPT>, blank and non-ASCII letter', () => {
    const page = pages.special;

    it('reach the script unchanged', async () => {
        await withPage(page, async (tab) => {
            const texts = page.images.map((image) => image.text);
            assert.deepEqual(await tab.evaluate(() => se), texts);
        });
    });

    it('load their own image files', async () => {
        await withPage(page, async (tab) => {
            const last = page.images.length - 1;
            const steps = [...Array(last).fill('Forward'), 'Top'];
            const expected = [...page.images.slice(1), page.images[0]];
            for (const [step, caption] of steps.entries()) {
                const image = expected[step];
                const loaded = await watchPicture(tab, image.text);
                await press(tab, caption);
                assert.equal(await shownIndex(tab, page), page.images.indexOf(image));
                assert.deepEqual(await loaded(), { event: 'load', width: image.width }, image.text);
            }
        });
    });
});

describe('random lists of hostile image texts', () => {
    const { host, pages: lists } = pages.random;
    // ignoreBOM keeps a leading U+FEFF, which belongs to the text.
    const decoder = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
    const typedTexts = (list) =>
        list.texts.map((text) => decoder.decode(Buffer.from(text, 'base64')));

    it('reach the script of their page unchanged and start the show', async () => {
        await withPage({ file: host }, async (tab) => {
            const urls = lists.map((list) => harnessedPage(list.file));
            // More frames than this add nothing on two cores.
            const reports = await tab.evaluate(loadInFrames, { urls, frameCount: 4 });
            for (const [index, list] of lists.entries()) {
                const texts = typedTexts(list);
                assert.deepEqual(reports[index], { se: texts, src: texts[0], errors: [] }, list.file);
            }
        });
    });
});

describe('a page with the most images Kinetara allows', () => {
    const page = pages.largest;

    it('holds them all and starts the show', async () => {
        await withPage(page, async (tab) => {
            const shown = await tab.evaluate(() => ({
                count: se.length,
                first: se[0],
                last: se[se.length - 1],
                src: document.getElementById('inm').getAttribute('src'),
            }));
            assert.deepEqual(shown, {
                count: page.imageCount,
                first: page.first,
                last: page.last,
                src: page.first,
            });
        });
    });
});

describe('the address check at Finish', () => {
    const page = pages.addresses;
    const decoder = new TextDecoder('utf-8', { fatal: true });
    // The check reads an address as strictly as the strictest engine does, so
    // that a page it passes shows in every browser. These are the addresses an
    // engine loads though Chromium refuses them, and the check calls missing;
    // {site} is the page's folder.
    const looserReadings = {
        chromium: [],
        firefox: ['sub%2Fback.png', 'sub%2fback.png', 'file://elsewhere{site}/plain.png'],
        webkit: [
            'sub%2Fback.png',
            'sub%2fback.png',
            'file://elsewhere{site}/plain.png',
            'plain.png%00',
        ],
    };

    it('finds a file exactly where the browser loads a picture', async () => {
        await withPage(page, async (tab) => {
            const texts = page.cases.map((entry) => decoder.decode(Buffer.from(entry.text, 'base64')));
            // Each text as the page's own script holds it, set as a picture's
            // source as the show does.
            const loaded = await tab.evaluate(
                () =>
                    Promise.all(
                        se.map(
                            (text) =>
                                new Promise((resolve) => {
                                    const picture = new Image();
                                    picture.onload = () => resolve(true);
                                    picture.onerror = () => resolve(false);
                                    picture.src = text;
                                }),
                        ),
                    ),
            );
            assert.equal(loaded.length, texts.length);
            const disagreements = texts
                .map((text, index) => ({
                    text,
                    check: page.cases[index].found,
                    browser: loaded[index],
                }))
                .filter((entry) => entry.check !== entry.browser);
            const site = dirname(join(pagesDir, page.file));
            assert.deepEqual(
                disagreements,
                looserReadings[engineName].map((text) => ({
                    text: text.replace('{site}', site),
                    check: false,
                    browser: true,
                })),
            );
            // The table holds both outcomes, or it proves little.
            assert.ok(loaded.includes(true) && loaded.includes(false));
        });
    });
});

describe('a page that kinetara-page made from image files', () => {
    const page = pages.commandLine;

    it('finds each file from relative addresses, in, above and beside its folder', async () => {
        await withPage(page, async (tab) => {
            const outcome = await tab.evaluate(() =>
                Promise.all(
                    se.map(
                        (text) =>
                            new Promise((resolve) => {
                                const picture = new Image();
                                picture.onload = () => resolve({ text, loaded: true });
                                picture.onerror = () => resolve({ text, loaded: false });
                                picture.src = text;
                            }),
                    ),
                ),
            );
            assert.equal(outcome.length, page.imageCount);
            assert.deepEqual(
                outcome.filter((entry) => !entry.loaded || entry.text.startsWith('/')),
                [],
            );
        });
    });
});

describe('pages that show picture files through their web copies', () => {
    for (const page of pages.copies) {
        it(`loads each copy, at most as large as asked, on the ${page.kind} page`, async () => {
            await withPage(page, async (tab) => {
                const outcome = await tab.evaluate(() =>
                    Promise.all(
                        // The classic page's list, or the responsive page's.
                        (typeof se === 'undefined' ? pictures : se).map(
                            (text) =>
                                new Promise((resolve) => {
                                    const picture = new Image();
                                    picture.onload = () =>
                                        resolve({
                                            text,
                                            side: Math.max(
                                                picture.naturalWidth,
                                                picture.naturalHeight,
                                            ),
                                        });
                                    picture.onerror = () => resolve({ text, side: 0 });
                                    picture.src = text;
                                }),
                        ),
                    ),
                );
                assert.equal(outcome.length, page.imageCount);
                for (const { text, side } of outcome) {
                    assert.match(text, /^\w+-pictures\//);
                    assert.ok(side > 0 && side <= page.longestSide, `${text}: ${side} px`);
                }
            });
        });
    }
});
