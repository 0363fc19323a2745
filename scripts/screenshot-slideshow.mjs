// Shows a finished slideshow page in headless Chromium and saves a picture of
// it on its first image. Usage: node screenshot-slideshow.mjs PAGE.htm OUT.png
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

// puppeteer-core is installed for the browser tests, beside this module.
import { launchChromium } from '../tests/browser/engines.mjs';

const [pagePath, outPath] = process.argv.slice(2);
if (!pagePath || !outPath) {
    console.error('usage: screenshot-slideshow.mjs PAGE.htm OUT.png');
    process.exit(2);
}

const browser = await launchChromium();
try {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 760, height: 400 });
    const errors = [];
    tab.on('pageerror', (error) => errors.push(error.message));
    // The page's timers never run, so the show stays on its first image.
    await tab.evaluateOnNewDocument(() => {
        window.setTimeout = () => 0;
    });
    await tab.goto(pathToFileURL(resolve(pagePath)).href);
    await tab
        .waitForFunction(
            () => {
                const picture = document.getElementById('inm');
                return picture.src !== '' && picture.offsetWidth > 100;
            },
            { timeout: 5000 },
        )
        .catch(() => {
            throw new Error('the slideshow showed no picture');
        });
    if (errors.length) throw new Error(`the page raised: ${errors.join('; ')}`);
    await tab.screenshot({ path: outPath, fullPage: true });
} finally {
    await browser.close();
}
