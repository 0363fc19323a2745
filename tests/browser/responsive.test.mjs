// Drives the responsive pages that write_test_pages wrote, in the browser
// engine that KINETARA_BROWSER names. As in slideshow.test.mjs, the pages'
// timers run on page-harness.js's clock, which stands still until a test moves
// it; what else a page waits for is a picture, and the pictures are small
// files beside the page, one of them missing, or held back by the test's own
// web server until the test lets it go.
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, relative, sep } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { Unsupported, launchEngine } from './engines.mjs';
import { harnessedCopy, inlineHashes, loadInFrames } from './page-tools.mjs';

const pagesDir = process.env.KINETARA_TEST_PAGES;
if (!pagesDir) {
    throw new Error('KINETARA_TEST_PAGES must name the folder that write_test_pages filled');
}
const written = JSON.parse(readFileSync(join(pagesDir, 'pages.json'), 'utf8'));
const pages = written.responsive;
const axeSource = readFileSync(
    createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
    'utf8',
);

const engineName = process.env.KINETARA_BROWSER;
let browser;

// The policy the page must run under: nothing but its pictures from anywhere,
// and only the very style and script it holds.
const strictPolicy = ({ scripts, styles }) =>
    `default-src 'none'; img-src * file: data:; style-src ${styles.join(' ')}; ` +
    `script-src ${scripts.join(' ')}`;

// Serves the pages' folder, each page with the strict policy as a header. A
// file can be held back: its requests wait until the test releases it.
const held = new Map();
const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url, 'http://127.0.0.1');
    const path = normalize(join(pagesDir, decodeURIComponent(pathname)));
    if (!path.startsWith(pagesDir + sep) || !existsSync(path)) {
        response.writeHead(404).end();
        return;
    }
    const hold = held.get(relative(pagesDir, path));
    if (hold) {
        hold.arrive();
        await hold.released;
    }
    const body = readFileSync(path);
    // Never from the browser's cache, so a held file is asked for again.
    const headers = {
        'Content-Type': extname(path) === '.png' ? 'image/png' : 'text/html',
        'Cache-Control': 'no-store',
    };
    if (extname(path) === '.html') {
        headers['Content-Security-Policy'] = strictPolicy(inlineHashes(body));
    }
    response.writeHead(200, headers).end(body);
});
let origin;

// Holds back every request for the file until release(); arrived resolves
// with the first request.
function hold(file) {
    let arrive;
    let release;
    const arrived = new Promise((resolve) => (arrive = resolve));
    const released = new Promise((resolve) => (release = resolve));
    held.set(file, { arrive, released });
    return {
        arrived,
        release() {
            held.delete(file);
            release();
        },
    };
}

before(async () => {
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await launchEngine(engineName);
});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => server.close(resolve));
});

const copies = new Map();
function copyOf(file, options = {}) {
    const key = `${file} ${options.name ?? ''}`;
    if (!copies.has(key)) {
        copies.set(key, relative(pagesDir, harnessedCopy(join(pagesDir, file), options)));
    }
    return copies.get(key);
}
const fileUrl = (file, options) => pathToFileURL(join(pagesDir, copyOf(file, options))).href;
const httpUrl = (file, options) =>
    `${origin}/${copyOf(file, options).split(sep).map(encodeURIComponent).join('/')}`;

const pageErrors = (tab) => tab.evaluate(() => window.pageHarness.errors);

// Opens the page and runs body on it, failing on any script error the page
// raises or anything a policy refuses.
async function withPage(url, body) {
    const tab = await browser.open(url);
    try {
        assert.deepEqual(await pageErrors(tab), [], 'while loading');
        await body(tab);
        assert.deepEqual(await pageErrors(tab), []);
    } finally {
        await tab.close();
    }
}

async function runFor(tab, ms) {
    await tab.evaluate((ms) => window.pageHarness.runFor(ms), ms);
}

const pictureName = (page, index) => `Picture ${index + 1} of ${page.pictures.length}`;

// Waits until the page shows the picture at index: the page names the
// picture on show by its place as it shows it.
async function shown(tab, page, index) {
    await tab.evaluate(
        (name) =>
            new Promise((resolve) => {
                const picture = document.getElementById('picture');
                const observer = new MutationObserver(check);
                function check() {
                    if (picture.alt === name && !picture.hidden) {
                        observer.disconnect();
                        resolve();
                    }
                }
                observer.observe(picture, { attributes: true });
                check();
            }),
        pictureName(page, index),
    );
}

// What the show says about itself.
const showing = (tab) =>
    tab.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent;
        const pressed = (id) => document.getElementById(id).getAttribute('aria-pressed');
        return {
            picture: document.getElementById('picture').alt,
            position: text('position'),
            state: text('state'),
            start: pressed('start'),
            stop: pressed('stop'),
            status: text('status'),
        };
    });

const requested = (tab) => tab.evaluate(() => [...window.pageHarness.requested]);

const focusPicture = (tab) => tab.evaluate(() => document.getElementById('view').focus());

describe('the show of the responsive page', () => {
    const page = pages.automatic;
    const delay = page.delayMs;
    const [first, second, third] = page.pictures.map((picture) => picture.src);

    it('counts the delay from the moment a picture shows and fetches the next ahead', async () => {
        const late = hold(third);
        try {
            await withPage(httpUrl(page.file), async (tab) => {
                await shown(tab, page, 0);
                await runFor(tab, delay);
                await shown(tab, page, 1);
                // Asked for as the second shows, before the clock moves on.
                assert.deepEqual(await requested(tab), [first, second, second, third]);
                await late.arrived;

                await runFor(tab, delay - 1);
                assert.equal((await requested(tab)).length, 4, 'asked before the delay');
                await runFor(tab, 1);
                assert.deepEqual((await requested(tab)).slice(4), [third]);
                // However long the third takes, the second stays and no
                // other timer runs meanwhile.
                await runFor(tab, 10 * delay);
                assert.equal((await requested(tab)).length, 5);
                assert.equal((await showing(tab)).picture, pictureName(page, 1));

                late.release();
                await shown(tab, page, 2);
                await runFor(tab, delay - 1);
                assert.deepEqual((await requested(tab)).slice(5), [first]);
                await runFor(tab, 1);
                await shown(tab, page, 0);
                assert.deepEqual((await requested(tab)).slice(6), [first, second]);
            });
        } finally {
            late.release();
        }
    });

    it('goes where the buttons and keys say, paused, and stays at either end', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            const steps = [
                [{ click: '#last' }, 2],
                [{ click: '#top' }, 0],
                [{ click: '#forward' }, 1],
                [{ key: 'ArrowRight' }, 2],
                [{ key: 'ArrowRight' }, 2, 'already at the end'],
                [{ click: '#back' }, 1],
                [{ key: 'Home' }, 0],
                [{ key: 'ArrowLeft' }, 0, 'already at the start'],
                [{ key: 'End' }, 2],
                [{ key: 'ArrowLeft' }, 1],
                [{ click: '#forward' }, 2],
                [{ click: '#forward' }, 2, 'already at the end'],
            ];
            for (const [action, index, stays] of steps) {
                const before = (await requested(tab)).length;
                if (action.click) {
                    await tab.click(action.click);
                } else {
                    await focusPicture(tab);
                    await tab.press(action.key);
                }
                if (stays) {
                    assert.equal((await requested(tab)).length, before, stays);
                }
                await shown(tab, page, index);
                assert.deepEqual(await showing(tab), {
                    picture: pictureName(page, index),
                    position: pictureName(page, index),
                    state: 'Paused',
                    start: 'false',
                    stop: 'true',
                    status: '',
                });
            }
            const before = (await requested(tab)).length;
            await runFor(tab, 5 * delay);
            assert.equal((await requested(tab)).length, before, 'the show went on');
        });
    });

    it('plays and pauses with Start, Stop, Space and Escape, showing which', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            const state = async () => {
                const { state, start, stop } = await showing(tab);
                return { state, start, stop };
            };
            const playing = { state: 'Playing', start: 'true', stop: 'false' };
            const paused = { state: 'Paused', start: 'false', stop: 'true' };
            assert.deepEqual(await state(), playing);
            const steps = [
                [() => tab.click('#stop'), paused],
                [() => tab.click('#start'), playing],
                [() => tab.click('#start'), playing],
                [() => focusPicture(tab).then(() => tab.press(' ')), paused],
                [() => tab.press(' '), playing],
                [() => tab.press('Escape'), paused],
            ];
            let index = 0;
            for (const [step, expected] of steps) {
                await step();
                assert.deepEqual(await state(), expected);
                const before = (await requested(tab)).length;
                await runFor(tab, delay);
                if (expected === playing) {
                    index = (index + 1) % page.pictures.length;
                    await shown(tab, page, index);
                } else {
                    assert.equal((await requested(tab)).length, before, 'moved on while paused');
                }
            }
        });
    });

    it('skips a picture that cannot load, says so, and goes on', async () => {
        const custom = pages.custom;
        await withPage(fileUrl(custom.file), async (tab) => {
            await shown(tab, custom, 0);
            await runFor(tab, custom.delayMs);
            await shown(tab, custom, 2);
            assert.deepEqual(await showing(tab), {
                picture: pictureName(custom, 2),
                position: pictureName(custom, 2),
                state: 'Playing',
                start: 'true',
                stop: 'false',
                status: `${pictureName(custom, 1)} could not be loaded and was skipped.`,
            });
            const status = await tab.evaluate(() => {
                const status = document.getElementById('status');
                return [status.getAttribute('role'), status.getAttribute('aria-live')];
            });
            assert.deepEqual(status, ['status', 'polite']);
            // The delay counts from the third picture on, and the message
            // goes with the next picture that shows in its turn.
            await runFor(tab, custom.delayMs - 1);
            assert.equal((await showing(tab)).picture, pictureName(custom, 2));
            await runFor(tab, 1);
            await shown(tab, custom, 0);
            assert.equal((await showing(tab)).status, '');
        });
    });
});

// The picture, the part of the window it may take, and the window itself, in
// CSS pixels.
const measure = (tab) =>
    tab.evaluate(() => {
        const box = (element) => {
            const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
            return { left, top, right, bottom, width, height };
        };
        const picture = document.getElementById('picture');
        const view = document.getElementById('view');
        const root = document.documentElement;
        const controls = [...document.querySelectorAll('[role=toolbar] > :not([hidden])')];
        return {
            picture: box(picture),
            natural: { width: picture.naturalWidth, height: picture.naturalHeight },
            view: box(view),
            viewScrolls:
                view.scrollWidth > view.clientWidth || view.scrollHeight > view.clientHeight,
            window: { width: innerWidth, height: innerHeight },
            page: {
                scrollWidth: root.scrollWidth,
                scrollHeight: root.scrollHeight,
                clientWidth: root.clientWidth,
                clientHeight: root.clientHeight,
            },
            controls: controls.map(box),
        };
    });

// Fitted: whole, inside its part of the window, in its own proportions, never
// above its own size, and as large as that allows; the page itself never
// scrolls and every control is in the window.
function assertFitted(measured, what) {
    const { picture, natural, view, window, page, controls } = measured;
    const within = 0.5;
    assert.ok(natural.width > 0, `${what}: no picture`);
    assert.deepEqual(
        page,
        {
            scrollWidth: window.width,
            scrollHeight: window.height,
            clientWidth: window.width,
            clientHeight: window.height,
        },
        `${what}: the page scrolls`,
    );
    assert.ok(
        picture.left >= view.left - within &&
            picture.top >= view.top - within &&
            picture.right <= view.right + within &&
            picture.bottom <= view.bottom + within,
        `${what}: the picture is cut: ${JSON.stringify({ picture, view })}`,
    );
    assert.ok(
        picture.width <= natural.width + within && picture.height <= natural.height + within,
        `${what}: enlarged`,
    );
    assert.ok(
        Math.abs(picture.width * natural.height - picture.height * natural.width) <=
            Math.max(natural.width, natural.height),
        `${what}: out of proportion: ${JSON.stringify({ picture, natural })}`,
    );
    const larger = natural.width > view.width || natural.height > view.height;
    assert.ok(
        larger
            ? Math.abs(picture.width - view.width) <= 1 ||
                  Math.abs(picture.height - view.height) <= 1
            : Math.abs(picture.width - natural.width) <= within,
        `${what}: smaller than it may be: ${JSON.stringify({ picture, natural, view })}`,
    );
    assert.ok(
        view.height >= window.height / 2,
        `${what}: the picture has less than half the window`,
    );
    for (const control of controls) {
        assert.ok(
            control.left >= 0 &&
                control.top >= 0 &&
                control.right <= window.width &&
                control.bottom <= window.height,
            `${what}: a control leaves the window: ${JSON.stringify(control)}`,
        );
    }
}

describe('pictures fitted to the window', () => {
    const page = pages.automatic;
    const windows = [
        [390, 844],
        [1280, 800],
        [1920, 1080],
    ];

    it('shows each picture whole, at most at its own size, without scroll bars', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            await tab.click('#stop');
            for (const [width, height] of windows) {
                await tab.resize(width, height);
                for (const [index, picture] of page.pictures.entries()) {
                    if (index > 0) {
                        await tab.click('#forward');
                    }
                    await shown(tab, page, index);
                    assertFitted(await measure(tab), `${picture.src} at ${width}x${height}`);
                }
                await tab.click('#top');
            }
        });
    });

    it('zooms through the sizes of the list inside its frame, and fits again', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await tab.resize(1280, 800);
            await shown(tab, page, 0);
            await tab.click('#stop');
            const zoomed = async () => {
                const { picture, natural, viewScrolls, page: whole } = await measure(tab);
                const size = await tab.evaluate(() => document.getElementById('size').value);
                return {
                    percent: Math.round((100 * picture.width) / natural.width),
                    size,
                    viewScrolls,
                    pageScrolls:
                        whole.scrollWidth > whole.clientWidth ||
                        whole.scrollHeight > whole.clientHeight,
                };
            };
            const fitted = (await zoomed()).percent;
            // The wide picture fits between 50% and 75% at this window.
            assert.ok(fitted > 50 && fitted < 75, `fitted at ${fitted}%`);
            const steps = [
                [() => tab.click('#zoom-in'), 75, true],
                [() => tab.click('#zoom-in'), 100, true],
                [() => tab.click('#zoom-out'), 75, true],
                [() => tab.click('#zoom-out'), 50, false],
                [() => focusPicture(tab).then(() => tab.press('+')), 75, true],
                [() => choose(tab, '300%'), 300, true],
                [() => tab.click('#forward').then(() => shown(tab, page, 1)), 300, true],
                [() => tab.press('-'), 200, true],
            ];
            for (const [step, percent, viewScrolls] of steps) {
                await step();
                assert.deepEqual(
                    await zoomed(),
                    { percent, size: String(percent), viewScrolls, pageScrolls: false },
                    `to ${percent}%`,
                );
            }
            // Arrows scroll a zoomed picture rather than leave it.
            const before = (await requested(tab)).length;
            await focusPicture(tab);
            await tab.press('ArrowRight');
            assert.equal((await requested(tab)).length, before);
            assert.equal((await showing(tab)).picture, pictureName(page, 1));
            await choose(tab, 'Fit');
            assertFitted(await measure(tab), 'fitted again');
            assert.equal(await tab.evaluate(() => document.getElementById('size').value), '0');
        });
    });
});

// Chooses the size by its label and tells the page, as a user's choice does.
async function choose(tab, label) {
    await tab.evaluate((label) => {
        const list = document.getElementById('size');
        list.selectedIndex = [...list.options].findIndex((option) => option.label === label);
        for (const type of ['input', 'change']) {
            list.dispatchEvent(new Event(type, { bubbles: true }));
        }
    }, label);
}

describe('full screen', () => {
    const page = pages.automatic;

    it('is entered with F and left with Escape or its button, the picture fitted', async (t) => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            const { enabled, hidden } = await tab.evaluate(() => ({
                enabled: document.fullscreenEnabled,
                hidden: document.getElementById('fullscreen').hidden,
            }));
            assert.equal(hidden, !enabled, 'the button is there exactly where full screen is');
            if (!enabled) {
                t.skip(`${engineName} offers no full screen to this page`);
                return;
            }
            // Resolves on the next change into or out of full screen.
            const change = () =>
                tab.evaluate(() => {
                    window.fullscreenChange = new Promise((resolve) =>
                        document.addEventListener('fullscreenchange', () => resolve(), {
                            once: true,
                        }),
                    );
                });
            const state = () =>
                tab.evaluate(() => ({
                    element: document.fullscreenElement?.localName ?? null,
                    pressed: document.getElementById('fullscreen').getAttribute('aria-pressed'),
                }));
            const steps = [
                [() => focusPicture(tab).then(() => tab.press('f')), 'html'],
                [() => tab.press('Escape'), null],
                [() => tab.click('#fullscreen'), 'html'],
                [() => tab.click('#fullscreen'), null],
            ];
            for (const [step, element] of steps) {
                await change();
                await step();
                await tab.evaluate(() => window.fullscreenChange);
                assert.deepEqual(await state(), { element, pressed: String(element !== null) });
                if (element) {
                    assertFitted(await measure(tab), 'in full screen');
                }
            }
            assert.equal(
                (await showing(tab)).state,
                'Playing',
                'Escape in full screen stopped the show',
            );
        });
    });
});

describe('a swipe on a touch screen', () => {
    const page = pages.automatic;

    it('goes forward to the left, back to the right, and nowhere up or down', async (t) => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            await tab.click('#stop');
            const { x, y } = await tab.evaluate(() => {
                const { left, top, width, height } = document
                    .getElementById('view')
                    .getBoundingClientRect();
                return { x: Math.round(left + width / 2), y: Math.round(top + height / 2) };
            });
            const steps = [
                [{ x: x + 100, y }, { x: x - 100, y }, 1],
                [{ x: x + 100, y }, { x: x - 100, y }, 2],
                [{ x: x - 100, y }, { x: x + 100, y }, 1],
                [{ x, y: y - 100 }, { x: x + 20, y: y + 100 }, 1],
            ];
            for (const [from, to, index] of steps) {
                const before = (await requested(tab)).length;
                try {
                    await tab.swipe(from, to);
                } catch (error) {
                    if (error instanceof Unsupported) {
                        t.skip(error.message);
                        return;
                    }
                    throw error;
                }
                if (to.x === from.x + 20) {
                    assert.equal((await requested(tab)).length, before, 'moved on a swipe down');
                }
                await shown(tab, page, index);
            }
        });
    });
});

describe('motion', () => {
    const page = pages.automatic;
    const animation = (tab) =>
        tab.evaluate(() => getComputedStyle(document.getElementById('picture')).animationName);

    it('fades a new picture in', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            assert.equal(
                await tab.evaluate(
                    () => matchMedia('(prefers-reduced-motion: no-preference)').matches,
                ),
                true,
            );
            assert.equal(await animation(tab), 'arrive');
        });
    });

    it('changes pictures without motion where the reader asks for less', async () => {
        const reduced = await launchEngine(engineName, { reducedMotion: true });
        try {
            const tab = await reduced.open(fileUrl(page.file));
            try {
                assert.equal(
                    await tab.evaluate(
                        () => matchMedia('(prefers-reduced-motion: reduce)').matches,
                    ),
                    true,
                );
                await shown(tab, page, 0);
                await tab.click('#forward');
                await shown(tab, page, 1);
                assert.equal(await animation(tab), 'none');
                assert.deepEqual(await pageErrors(tab), []);
            } finally {
                await tab.close();
            }
        } finally {
            await reduced.close();
        }
    });
});

describe('accessibility', () => {
    // axe-core waits on timers of its own, so it runs on the browser's.
    const audit = (tab) =>
        tab.evaluate(async () => {
            const clock = { setTimeout, setInterval, clearTimeout, clearInterval };
            Object.assign(window, window.pageHarness.realTimers);
            try {
                const results = await window.axe.run(document, { resultTypes: ['violations'] });
                return {
                    violations: results.violations.map((violation) => ({
                        id: violation.id,
                        nodes: violation.nodes.map((node) => node.target.join(' ')),
                    })),
                    passes: results.passes.map((rule) => rule.id),
                };
            } finally {
                Object.assign(window, clock);
            }
        });

    for (const look of ['automatic', 'custom']) {
        const page = pages[look];

        it(`names picture and controls; axe-core finds nothing in the ${look} look`, async () => {
            await withPage(fileUrl(page.file), async (tab) => {
                await tab.resize(1280, 800);
                await shown(tab, page, 0);
                const named = await tab.evaluate(() => {
                    const toolbar = document.querySelector('[role=toolbar]');
                    return {
                        picture: document.getElementById('picture').alt,
                        toolbar: toolbar.getAttribute('aria-label'),
                        buttons: [...toolbar.querySelectorAll('button')].map((button) => [
                            button.type,
                            button.textContent,
                        ]),
                        size: document.getElementById('size').getAttribute('aria-label'),
                    };
                });
                assert.deepEqual(named, {
                    picture: pictureName(page, 0),
                    toolbar: 'Slideshow',
                    buttons: [
                        'Top',
                        'Start',
                        'Back',
                        'Forward',
                        'Stop',
                        'Last',
                        'Zoom in',
                        'Zoom out',
                        'Full screen',
                    ].map((name) => ['button', name]),
                    size: 'Size',
                });
                await tab.evaluate((source) => (0, eval)(source), axeSource);
                // The rules that matter most here ran and passed.
                const checks = ['button-name', 'color-contrast', 'image-alt', 'select-name'];
                const opening = await audit(tab);
                assert.deepEqual(opening.violations, [], 'as it opens');
                assert.deepEqual(
                    checks.filter((id) => !opening.passes.includes(id)),
                    [],
                );
                // Zoomed, the wide picture (first or last of each page)
                // scrolls in its frame, which must then take the focus.
                const widest = Math.max(...page.pictures.map((picture) => picture.width));
                if (page.pictures[0].width !== widest) {
                    await tab.click('#last');
                    await shown(tab, page, page.pictures.length - 1);
                }
                await choose(tab, '300%');
                const zoomed = await audit(tab);
                assert.deepEqual(zoomed.violations, [], 'zoomed');
                assert.ok(zoomed.passes.includes('scrollable-region-focusable'));
                await choose(tab, 'Fit');
                await tab.resize(390, 844);
                assert.deepEqual((await audit(tab)).violations, [], "on a phone's width");
            });
        });
    }
});

describe('the custom look', () => {
    const page = pages.custom;
    // Where each setting shows: the element and its computed property.
    const places = {
        'table-background': ['.frame', 'backgroundColor'],
        'td-background': ['.mat', 'backgroundColor'],
        'font-color': ['#top', 'color'],
        'select-background': ['#size', 'backgroundColor'],
    };
    for (const [element, prefix] of [
        ['.frame', 'table'],
        ['.mat', 'td'],
    ]) {
        for (const side of ['left', 'right', 'bottom', 'top']) {
            const Side = side[0].toUpperCase() + side.slice(1);
            places[`${prefix}-border-${side}-size`] = [element, `border${Side}Width`];
            places[`${prefix}-border-${side}-color`] = [element, `border${Side}Color`];
        }
    }

    it('puts each of the twenty settings where it belongs', async () => {
        assert.deepEqual(Object.keys(places).sort(), Object.keys(page.settings).sort());
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, page, 0);
            const found = await tab.evaluate(
                ({ places, settings }) => {
                    // The value as the engine computes it on an element of its own.
                    const computed = (property, value) => {
                        const probe = document.createElement('div');
                        probe.style.borderStyle = 'solid';
                        probe.style[property] = value;
                        document.body.append(probe);
                        const result = getComputedStyle(probe)[property];
                        probe.remove();
                        return result;
                    };
                    return Object.entries(places).map(([name, [selector, property]]) => ({
                        name,
                        value: getComputedStyle(document.querySelector(selector))[property],
                        expected: computed(property, settings[name]),
                    }));
                },
                { places, settings: page.settings },
            );
            for (const { name, value, expected } of found) {
                assert.equal(value, expected, name);
            }
        });
    });
});

describe('image texts with quote, backslash, </SCRIPT>, U+2028 and a byte no UTF-8', () => {
    const page = pages.special;

    it('reach the script as typed and each load its own file', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            assert.deepEqual(
                await tab.evaluate(() => pictures),
                page.pictures.map((picture) => picture.src),
            );
            await shown(tab, page, 0);
            await tab.click('#stop');
            for (const [index, expected] of page.pictures.entries()) {
                if (index > 0) {
                    await tab.click('#forward');
                }
                await shown(tab, page, index);
                const picture = await tab.evaluate(() => {
                    const picture = document.getElementById('picture');
                    return { src: picture.getAttribute('src'), width: picture.naturalWidth };
                });
                assert.deepEqual(picture, expected);
                // The page asked for it, then for the next.
                assert.equal((await requested(tab)).at(-2), expected.src);
            }
        });
    });
});

describe('captions', () => {
    const page = pages.captioned;

    it('name each picture and show beside it, as written; a picture without one keeps its place as its name', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await tab.click('#stop');
            for (const [index, caption] of page.captions.entries()) {
                if (index > 0) {
                    await tab.click('#forward');
                }
                await tab.evaluate(
                    (position) =>
                        new Promise((resolve) => {
                            const place = document.getElementById('position');
                            const observer = new MutationObserver(check);
                            function check() {
                                if (place.textContent === position) {
                                    observer.disconnect();
                                    resolve();
                                }
                            }
                            observer.observe(place, { childList: true, characterData: true, subtree: true });
                            check();
                        }),
                    pictureName(page, index),
                );
                const seen = await tab.evaluate(() => {
                    const caption = document.getElementById('caption');
                    return {
                        alt: document.getElementById('picture').alt,
                        caption: caption.textContent,
                        hidden: caption.hidden,
                    };
                });
                assert.deepEqual(seen, {
                    alt: caption || pictureName(page, index),
                    caption,
                    hidden: !caption,
                });
            }
        });
    });
});

describe('random lists of hostile image texts', () => {
    const { host, pages: lists } = written.random;
    // ignoreBOM keeps a leading U+FEFF, which belongs to the text.
    const decoder = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
    const typedTexts = (list) =>
        list.texts.map((text) => decoder.decode(Buffer.from(text, 'base64')));

    it('reach the script unchanged and are each asked for as typed', async () => {
        await withPage(fileUrl(host), async (tab) => {
            const urls = lists.map((list) => fileUrl(list.responsiveFile));
            const counts = lists.map((list) => list.texts.length);
            const reports = await tab.evaluate(loadInFrames, { urls, counts, frameCount: 4 });
            for (const [index, list] of lists.entries()) {
                const texts = typedTexts(list);
                assert.deepEqual(
                    reports[index],
                    { href: urls[index], pictures: texts, requested: texts, errors: [] },
                    list.responsiveFile,
                );
            }
        });
    });
});

describe('a responsive page with the most images Kinetara allows', () => {
    const page = pages.largest;

    it('holds them all and shows the first', async () => {
        await withPage(fileUrl(page.file), async (tab) => {
            await shown(tab, { pictures: { length: page.imageCount } }, 0);
            const held = await tab.evaluate(() => ({
                count: pictures.length,
                first: pictures[0],
                last: pictures[pictures.length - 1],
                src: document.getElementById('picture').getAttribute('src'),
                width: document.getElementById('picture').naturalWidth,
            }));
            assert.deepEqual(held, {
                count: page.imageCount,
                first: page.first,
                last: page.last,
                src: page.first,
                width: page.firstWidth,
            });
        });
    });
});

describe('under a strict Content Security Policy', () => {
    const page = pages.automatic;
    const policy = { policy: strictPolicy, name: 'strict' };

    // Shows the first picture, then the next by the clock, a button and a key.
    async function drive(tab) {
        await shown(tab, page, 0);
        await runFor(tab, page.delayMs);
        await shown(tab, page, 1);
        await tab.click('#back');
        await shown(tab, page, 0);
        await focusPicture(tab);
        await tab.press('End');
        await shown(tab, page, 2);
    }

    it('runs from a file, the policy in a meta element', async () => {
        await withPage(fileUrl(page.file, policy), drive);
    });

    it('runs over HTTP, the policy in a header', async () => {
        await withPage(httpUrl(page.file), drive);
    });

    it('is enforced: the page with a script the policy does not name never starts', async () => {
        const wrong = {
            name: 'refused',
            policy: ({ scripts, styles }) => strictPolicy({ scripts: scripts.slice(0, 1), styles }),
        };
        const tab = await browser.open(fileUrl(page.file, wrong));
        try {
            const outcome = await tab.evaluate(() => ({
                started: typeof pictures !== 'undefined',
                errors: window.pageHarness.errors,
            }));
            assert.equal(outcome.started, false);
            assert.match(outcome.errors.join('\n'), /refused by script-src/);
        } finally {
            await tab.close();
        }
    });
});
