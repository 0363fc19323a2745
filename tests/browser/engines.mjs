// The three browser engines a Linux user meets, behind one small interface so
// that one test body runs in each: launchEngine(name) resolves to a browser
// whose open(url) loads a page in a tab with evaluate(fn, arg), click(selector),
// press(key) (a key as KeyboardEvent.key names it), resize(width, height) (of
// the page's viewport), swipe(from, to) (a finger across the page, in viewport
// points) and close(), and whose version() names what runs. What an engine's
// driver cannot do rejects with an Unsupported error that says why. A browser
// launched with { reducedMotion: true } tells pages that its reader asks for
// less motion. Every engine is Debian's
// own, headless or on a private Xvfb display, and reaches for nothing beyond
// this machine.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';
import { waitForServer } from 'selenium-webdriver/http/util.js';
import { findFreePort } from 'selenium-webdriver/net/portprober.js';

// Chromium over the DevTools protocol, with its background connections off:
// this machine's network is closed, and Chromium's fail loudly. Puppeteer's
// browser: scripts/screenshot-slideshow.mjs uses it too.
export function launchChromium({ reducedMotion = false } = {}) {
    return puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            ...(reducedMotion ? ['--force-prefers-reduced-motion'] : []),
        ],
    });
}

// Firefox ESR over WebDriver BiDi.
function launchFirefox({ reducedMotion = false } = {}) {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        extraPrefsFirefox: {
            'network.dns.disabled': true,
            ...(reducedMotion ? { 'ui.prefersReducedMotion': 1 } : {}),
        },
    });
}

export class Unsupported extends Error {}

// Resolves once the page in the tab has a viewport of the size: a driver may
// answer before the page has taken a new size.
function untilSized(evaluate, width, height) {
    return evaluate(
        (size) =>
            new Promise((resolve) => {
                const check = () => {
                    if (innerWidth === size.width && innerHeight === size.height) {
                        removeEventListener('resize', check);
                        resolve();
                    }
                };
                addEventListener('resize', check);
                check();
            }),
        { width, height },
    );
}

// Both of the above, through Puppeteer: a fresh tab for each page.
async function puppeteerEngine(launch, options) {
    const browser = await launch(options);
    return {
        async open(url) {
            const page = await browser.newPage();
            await page.goto(url);
            return {
                evaluate: (fn, arg) => page.evaluate(fn, arg),
                click: (selector) => page.click(selector),
                press: (key) => page.keyboard.press(key),
                async resize(width, height) {
                    await page.setViewport({ width, height });
                    await untilSized((fn, arg) => page.evaluate(fn, arg), width, height);
                },
                async swipe(from, to) {
                    const finger = await page.touchscreen.touchStart(from.x, from.y);
                    await finger.move(to.x, to.y);
                    await finger.end();
                },
                close: () => page.close(),
            };
        },
        version: () => browser.version(),
        close: () => browser.close(),
    };
}

// A child process. ended resolves once it is gone, also when it never started;
// failed rejects, with its name, when it ends or cannot start: raced against
// what it is waited on for at start, as a process that dies then is a fault.
function startProcess(command, args, options) {
    const child = spawn(command, args, options);
    // once rejects on an error event: a process that did not start is gone too.
    const ended = once(child, 'exit').catch(() => {});
    const failed = new Promise((_, reject) => {
        child.on('error', (error) => {
            reject(new Error(`${command} did not start: ${error.message}`));
        });
        child.on('exit', (code, signal) => {
            reject(new Error(`${command} ended: ${code ?? signal}`));
        });
    });
    failed.catch(() => {}); // looked at only while starting
    return { child, ended, failed };
}

// Xvfb picks a free display itself and writes its number to fd 3 once it
// accepts clients; -noreset keeps it from starting anew, and dropping whoever
// connects meanwhile, each time its last client leaves.
async function startDisplay() {
    // Large enough for a window of a full HD viewport and its frame.
    const screen = ['-screen', '0', '2560x1600x24'];
    const display = startProcess('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-noreset', ...screen], {
        stdio: ['ignore', 'ignore', 'inherit', 'pipe'],
    });
    let written = '';
    for await (const chunk of display.child.stdio[3]) {
        written += chunk;
        if (written.includes('\n')) {
            break;
        }
    }
    const number = written.trim();
    if (!/^\d+$/.test(number)) {
        display.child.kill();
        throw new Error('Xvfb did not start');
    }
    return { ...display, name: `:${number}` };
}

// WebKitGTK's MiniBrowser through WebKitWebDriver, which speaks classic
// WebDriver only, on a display of its own: MiniBrowser has no headless mode.
// One window, loading each page in turn. GTK settings of its own shrink the
// browser's toolbar, which would keep the window wider than a phone, and give
// the reader's motion preference.
async function webkitEngine({ reducedMotion = false } = {}) {
    const config = mkdtempSync(join(tmpdir(), 'webkit-config-'));
    mkdirSync(join(config, 'gtk-3.0'));
    writeFileSync(
        join(config, 'gtk-3.0', 'gtk.css'),
        'headerbar, headerbar *, toolbar, toolbar *, entry, button, box ' +
            '{ font-size: 1px; min-width: 0; min-height: 0; margin: 0; padding: 0; }\n',
    );
    if (reducedMotion) {
        writeFileSync(
            join(config, 'gtk-3.0', 'settings.ini'),
            '[Settings]\ngtk-enable-animations=false\n',
        );
    }
    const display = await startDisplay().catch((error) => {
        rmSync(config, { recursive: true });
        throw error;
    });
    const port = await findFreePort();
    // On the private display even inside a Wayland session.
    const env = {
        ...process.env,
        DISPLAY: display.name,
        GDK_BACKEND: 'x11',
        XDG_CONFIG_HOME: config,
    };
    delete env.WAYLAND_DISPLAY;
    const driverProcess = startProcess('/usr/bin/WebKitWebDriver', [`--port=${port}`], {
        stdio: ['ignore', 'ignore', 'inherit'],
        env,
    });
    const stop = async () => {
        for (const running of [driverProcess, display]) {
            running.child.kill();
            await running.ended;
        }
        rmSync(config, { recursive: true });
    };
    let driver;
    try {
        const server = `http://127.0.0.1:${port}`;
        await Promise.race([waitForServer(server, 60_000), driverProcess.failed]);
        driver = await new Builder().usingServer(server).forBrowser('MiniBrowser').build();
    } catch (error) {
        await stop();
        throw error;
    }
    const webdriverKeys = {
        ArrowLeft: Key.ARROW_LEFT,
        ArrowRight: Key.ARROW_RIGHT,
        Home: Key.HOME,
        End: Key.END,
        Escape: Key.ESCAPE,
        ' ': Key.SPACE,
    };
    return {
        async open(url) {
            await driver.get(url);
            const evaluate = (fn, arg) =>
                driver.executeScript(`return (${fn}).apply(null, arguments);`, arg);
            return {
                evaluate,
                click: async (selector) => (await driver.findElement({ css: selector })).click(),
                press: (key) =>
                    driver
                        .actions()
                        .sendKeys(webdriverKeys[key] ?? key)
                        .perform(),
                // WebDriver sizes the whole window: it grows by what the
                // viewport lacks.
                async resize(width, height) {
                    const [innerWidth, innerHeight] = await evaluate(() => [
                        innerWidth,
                        innerHeight,
                    ]);
                    if (innerWidth === width && innerHeight === height) {
                        return;
                    }
                    const window = driver.manage().window();
                    const outer = await window.getRect();
                    await window.setRect({
                        width: outer.width + width - innerWidth,
                        height: outer.height + height - innerHeight,
                    });
                    await untilSized(evaluate, width, height);
                },
                // Its touch actions are taken and never finish: X11 gives
                // MiniBrowser no touch screen to send them to.
                async swipe() {
                    throw new Unsupported('WebKitWebDriver cannot touch the page under X11');
                },
                close: async () => {},
            };
        },
        async version() {
            const capabilities = await driver.getCapabilities();
            return `${capabilities.getBrowserName()} ${capabilities.getBrowserVersion()}`;
        },
        async close() {
            await driver.quit();
            await stop();
        },
    };
}

const engines = {
    chromium: (options) => puppeteerEngine(launchChromium, options),
    firefox: (options) => puppeteerEngine(launchFirefox, options),
    webkit: webkitEngine,
};

export const engineNames = Object.keys(engines);

export function launchEngine(name, options) {
    const launch = engines[name];
    if (!launch) {
        throw new Error(`unknown browser engine '${name}': one of ${engineNames.join(', ')}`);
    }
    return launch(options);
}
