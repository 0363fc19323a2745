// Runs first in every page the tests open, before the page's own script: not
// every engine's driver can add a script to a page, so the test puts this one
// in front of a copy of the page (see harnessedCopy in page-tools.mjs).
//
// It puts the page's timers on a clock that stands still until the test moves
// it, so each step of the show happens exactly when the test says and no test
// waits for real time to pass; collects the script errors the page raises and
// what a Content Security Policy refused; records each address the page
// fetches a picture from; and, in a frame, reports the show's state to the
// page that holds the frame.
(() => {
    const errors = [];
    addEventListener('error', (event) => errors.push(event.message));
    addEventListener('securitypolicyviolation', (event) =>
        errors.push(`refused by ${event.violatedDirective}: ${event.blockedURI}`),
    );

    // The responsive page fetches each picture through an image of its own,
    // in no document, before it puts it on show; the sources of such images
    // show up here, in order.
    const requested = [];
    let onRequest = () => {};
    const source = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
    Object.defineProperty(HTMLImageElement.prototype, 'src', {
        ...source,
        set(address) {
            source.set.call(this, address);
            if (!this.isConnected) {
                requested.push(String(address));
                onRequest();
            }
        },
    });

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
    // The browser's own, for a test's tool that must not wait on the clock.
    const realTimers = { setTimeout, setInterval, clearTimeout, clearInterval };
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

    window.pageHarness = { runFor, errors, requested, realTimers };

    // A frame reports once the body's onload has started the show. The load
    // listener goes on after the parser has set the body's onload, so that
    // it runs after it. A responsive page, whose list is `pictures`, reports
    // again with each picture it asks for after that.
    if (window !== window.top) {
        addEventListener('DOMContentLoaded', () => {
            addEventListener('load', () => {
                if (typeof pictures === 'undefined') {
                    parent.postMessage(
                        {
                            se: window.se,
                            src: document.getElementById('inm')?.getAttribute('src'),
                            errors,
                        },
                        '*',
                    );
                    return;
                }
                onRequest = () =>
                    parent.postMessage({ href: location.href, pictures, requested, errors }, '*');
                onRequest();
            });
        });
    }
})();
