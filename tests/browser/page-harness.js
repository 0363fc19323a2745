// Runs first in every page the tests open, before the page's own script: not
// every engine's driver can add a script to a page, so the test puts this one
// in front of a copy of the page (see harnessedPage in slideshow.test.mjs).
//
// It puts the page's timers on a clock that stands still until the test moves
// it, so each step of the show happens exactly when the test says and no test
// waits for real time to pass; collects the script errors the page raises; and,
// in a frame, reports the show's state to the page that holds the frame.
(() => {
    const errors = [];
    addEventListener('error', (event) => errors.push(event.message));

    // One pool of ids for both kinds of timer, as in the browser: the page
    // stops its timeout with clearInterval.
    const timers = new Map();
    let nextId = 1;
    let now = 0;
    const start = (callback, delay, args, repeats) => {
        const id = nextId++;
        const interval = Math.max(0, Number(delay) || 0);
        timers.set(id, { callback, args, interval, repeats, due: now + interval });
        return id;
    };
    window.setTimeout = (callback, delay, ...args) => start(callback, delay, args, false);
    window.setInterval = (callback, delay, ...args) => start(callback, delay, args, true);
    window.clearTimeout = window.clearInterval = (id) => timers.delete(id);

    // Runs every timer that falls due within the next ms, in the order they
    // fall due, and leaves the clock ms later.
    const runFor = (ms) => {
        const end = now + ms;
        for (;;) {
            let next;
            for (const [id, timer] of timers) {
                if (timer.due <= end && (!next || timer.due < next[1].due)) {
                    next = [id, timer];
                }
            }
            if (!next) {
                break;
            }
            const [id, timer] = next;
            now = timer.due;
            if (timer.repeats) {
                timer.due += Math.max(1, timer.interval);
            } else {
                timers.delete(id);
            }
            try {
                if (typeof timer.callback === 'function') {
                    timer.callback(...timer.args);
                } else {
                    (0, eval)(String(timer.callback));
                }
            } catch (error) {
                // As the browser does with an error thrown by a timer.
                reportError(error);
            }
        }
        now = end;
    };

    window.pageHarness = { runFor, errors };

    // A frame reports once the body's onload has started the show. The load
    // listener goes on after the parser has set the body's onload, so that
    // it runs after it.
    if (window !== window.top) {
        addEventListener('DOMContentLoaded', () => {
            addEventListener('load', () => {
                parent.postMessage(
                    {
                        se: window.se,
                        src: document.getElementById('inm')?.getAttribute('src'),
                        errors,
                    },
                    '*',
                );
            });
        });
    }
})();
