/*
 * Holds the responsive page's four fixed texts and returns each as a byte array over the constant,
 * without copying. The builder joins them as Head, a look block, Body, the generated pictures,
 * delay and captions, then Script: Head opens the style element, the look block sits inside it,
 * Body closes the style, lays out the picture, the info line and the toolbar and opens the script,
 * and Script runs once those names are declared. Head's own :root block gives defaults, and a
 * later :root block that repeats a property overrides it, as the automatic look does for the
 * border styles, the bar colours and the focus ring.
 */
#include "ResponsivePageTexts.h"

namespace {

// Pasted verbatim, like the classic page's texts. Nothing here is translated,
// no element carries an event handler or a style attribute (a strict Content
// Security Policy allows neither), and the look reaches the style sheet only
// through the custom properties named after the settings.
constexpr char kHead[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Slideshow</title>
<style>
:root {
  --frame-border-style: solid;
  --mat-border-style: ridge groove groove ridge;
  --bar-background: whitesmoke;
  --bar-border: #d8d8d8;
  --bar-hover: rgba(0, 0, 0, 0.07);
  --focus: #1a5fd0;
}
*, *::before, *::after { box-sizing: border-box; }
[hidden] { display: none !important; }
html { height: 100%; }
body {
  margin: 0;
  height: 100%;
  display: flex;
  flex-direction: column;
  background: #fff;
  color: #222;
  font: 15px/1.4 system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif;
}
main {
  flex: 1;
  min-height: 0;
  display: flex;
  flex-direction: column;
  gap: 8px;
  padding: 12px;
}
.visually-hidden {
  position: absolute;
  width: 1px;
  height: 1px;
  margin: -1px;
  padding: 0;
  overflow: hidden;
  clip: rect(0 0 0 0);
  white-space: nowrap;
  border: 0;
}
.frame {
  flex: 1;
  min-height: 0;
  display: flex;
  padding: 10px;
  background: var(--table-background);
  border-style: var(--frame-border-style);
  border-width: var(--table-border-top-size) var(--table-border-right-size)
    var(--table-border-bottom-size) var(--table-border-left-size);
  border-color: var(--table-border-top-color) var(--table-border-right-color)
    var(--table-border-bottom-color) var(--table-border-left-color);
}
.mat {
  flex: 1;
  min-width: 0;
  position: relative;
  background: var(--td-background);
  border-style: var(--mat-border-style);
  border-width: var(--td-border-top-size) var(--td-border-right-size)
    var(--td-border-bottom-size) var(--td-border-left-size);
  border-color: var(--td-border-top-color) var(--td-border-right-color)
    var(--td-border-bottom-color) var(--td-border-left-color);
}
/* Placed over the whole mat, so that the picture's percentages have a size
   to hold to. */
.view {
  position: absolute;
  inset: 0;
  display: flex;
  overflow: auto;
  touch-action: pan-y pinch-zoom;
}
.view.zoomed { touch-action: auto; }
/* Fitted: never cut, never larger than the picture itself. The automatic
   margin centres it and, unlike centring by the box, leaves a zoomed picture
   scrollable to every edge. */
.view img {
  display: block;
  flex: none;
  margin: auto;
  min-width: 0;
  min-height: 0;
  max-width: 100%;
  max-height: 100%;
  object-fit: contain;
  box-shadow: 0 2px 10px rgba(0, 0, 0, 0.3);
}
.view.zoomed img { max-width: none; max-height: none; }
.caption { font-weight: bold; }
.info {
  display: flex;
  flex-wrap: wrap;
  align-items: baseline;
  gap: 2px 14px;
  padding: 0 4px;
  font-size: 14px;
  color: #444;
}
#state { font-weight: 600; }
#status { color: #a01d4b; }
.bar {
  display: flex;
  flex-wrap: wrap;
  justify-content: center;
  align-items: center;
  gap: 4px;
  padding: 6px;
  border: 1px solid var(--bar-border);
  border-radius: 10px;
  background: var(--bar-background);
}
.bar button {
  min-height: 40px;
  padding: 0 12px;
  border: 0;
  border-radius: 6px;
  background: transparent;
  color: var(--font-color);
  font: inherit;
  font-weight: 700;
  cursor: pointer;
}
.bar button:hover { background: var(--bar-hover); }
.bar button[aria-pressed="true"] { box-shadow: inset 0 -3px 0 currentColor; }
.bar select {
  min-height: 40px;
  margin: 0 4px;
  padding: 0 8px;
  border: 1px solid #8c8c8c;
  border-radius: 6px;
  background: var(--select-background);
  color: #111;
  font: inherit;
}
:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }
.view:focus-visible { outline-offset: -3px; }
/* A phone: larger targets for fingers, in two rows. */
@media (max-width: 600px) {
  main { gap: 6px; padding: 8px; }
  .frame { padding: 6px; }
  .bar { gap: 2px 0; padding: 4px 2px; font-size: 14px; }
  .bar button { min-height: 44px; padding: 0 7px; }
  .bar select { min-height: 44px; margin: 0 2px; padding: 0 4px; }
}
@keyframes arrive { from { opacity: 0; } }
@media (prefers-reduced-motion: no-preference) {
  .view img.arrived { animation: arrive 0.3s ease-out; }
}
)html";

// The classic automatic colours and its tables' built-in borders. The buttons'
// hotpink reads at 2.4:1 on the classic whitesmoke, too faint for many eyes,
// so their bar is dark here, where it reads at 5.7:1; a button under the
// pointer turns darker still, as a lighter one would read too faintly.
constexpr char kAutomaticLook[] = R"html(:root {
  --table-background: pink;
  --table-border-left-size: 3px;
  --table-border-left-color: gray;
  --table-border-right-size: 3px;
  --table-border-right-color: gray;
  --table-border-bottom-size: 3px;
  --table-border-bottom-color: gray;
  --table-border-top-size: 3px;
  --table-border-top-color: gray;
  --td-background: lightpink;
  --td-border-left-size: 1px;
  --td-border-left-color: gray;
  --td-border-right-size: 1px;
  --td-border-right-color: gray;
  --td-border-bottom-size: 1px;
  --td-border-bottom-color: gray;
  --td-border-top-size: 1px;
  --td-border-top-color: gray;
  --font-color: hotpink;
  --select-background: lightyellow;
  --frame-border-style: outset;
  --mat-border-style: inset;
  --bar-background: #2b2b30;
  --bar-border: #2b2b30;
  --bar-hover: rgba(0, 0, 0, 0.4);
  --focus: lightyellow;
}
)html";

// Every id here is looked up by the script: picture, view, size, caption, position, state and
// status by name, and each button's id as a key of its commands table, so renaming one on either
// side breaks the link. The picture starts hidden with an empty alt until the first one loads; the
// full screen button starts hidden and the script shows it only where the browser allows full
// screen. The text ends inside an open array literal after const pictures, which the generated
// strings fill and the delay line closes.
constexpr char kBody[] = R"html(</style>
</head>
<body>
<main>
<h1 class="visually-hidden">Slideshow</h1>
<div class="frame">
<div class="mat">
<div class="view" id="view" tabindex="0" role="region" aria-label="Picture">
<img id="picture" alt="" hidden>
</div>
</div>
</div>
<div class="info">
<span id="caption" class="caption" hidden></span>
<span id="position"></span>
<span id="state"></span>
<span id="status" role="status" aria-live="polite"></span>
</div>
<div class="bar" role="toolbar" aria-label="Slideshow" aria-controls="view">
<button type="button" id="top" aria-keyshortcuts="Home">Top</button>
<button type="button" id="start" aria-pressed="false" aria-keyshortcuts="Space">Start</button>
<button type="button" id="back" aria-keyshortcuts="ArrowLeft">Back</button>
<button type="button" id="forward" aria-keyshortcuts="ArrowRight">Forward</button>
<button type="button" id="stop" aria-pressed="false">Stop</button>
<button type="button" id="last" aria-keyshortcuts="End">Last</button>
<button type="button" id="zoom-in" aria-keyshortcuts="+">Zoom in</button>
<button type="button" id="zoom-out" aria-keyshortcuts="-">Zoom out</button>
<select id="size" aria-label="Size">
<option value="0" selected>Fit</option>
<option value="10">10%</option>
<option value="25">25%</option>
<option value="50">50%</option>
<option value="75">75%</option>
<option value="100">100%</option>
<option value="150">150%</option>
<option value="200">200%</option>
<option value="300">300%</option>
<option value="400">400%</option>
<option value="500">500%</option>
<option value="600">600%</option>
<option value="700">700%</option>
<option value="800">800%</option>
<option value="900">900%</option>
<option value="1000">1000%</option>
</select>
<button type="button" id="fullscreen" aria-pressed="false" aria-keyshortcuts="F" hidden>Full screen</button>
</div>
</main>
<script>
"use strict";
const pictures = [)html";

// Expects pictures, delay and captions declared before it. go wraps any target into range, e.g. -1
// with 5 pictures gives ((-1 % 5) + 5) % 5 = 4, numbers the fetch in asked and loads it in a
// separate Image; only the newest fetch may reach shown or skipped, so a second click overtakes a
// slow first. shown swaps the picture in, refits it, restarts the timer and fetches the next one
// ahead; skipped moves on in the same direction and pauses once count tries have failed. schedule
// sets a timer only while playing and not loading.
constexpr char kScript[] = R"html((() => {
  const byId = (id) => document.getElementById(id);
  const picture = byId("picture");
  const view = byId("view");
  const size = byId("size");
  const count = pictures.length;
  const sizes = [...size.options].map((option) => Number(option.value)).filter(Boolean);
  const name = (at) => `Picture ${at + 1} of ${count}`;

  let current = -1; // the picture shown, or being fetched to be shown
  let playing = true;
  let loading = false;
  let timer = 0;
  let asked = 0; // numbers each fetch, so that one overtaken by a newer is dropped
  let ahead = null; // the next picture, fetched while this one shows
  let zoom = 0; // a percentage of the picture's own size; 0 fits it to the window
  let natural = { width: 0, height: 0 };

  const say = (text) => {
    byId("status").textContent = text;
  };

  function showState() {
    byId("start").setAttribute("aria-pressed", String(playing));
    byId("stop").setAttribute("aria-pressed", String(!playing));
    byId("state").textContent = playing ? "Playing" : "Paused";
  }

  // The delay counts from the moment a picture shows, so a slow one still
  // gets its full time.
  function schedule() {
    clearTimeout(timer);
    timer = 0;
    if (playing && !loading && count > 0) {
      timer = setTimeout(() => go(current + 1, 1), delay);
    }
  }

  function pause() {
    playing = false;
    clearTimeout(timer);
    timer = 0;
    showState();
  }

  function play() {
    playing = true;
    showState();
    schedule();
  }

  // Fetches and decodes the picture at target before it replaces the one on
  // show; one that cannot load is skipped in the direction of step.
  function go(target, step, tries = 0) {
    if (count === 0) {
      return;
    }
    current = ((target % count) + count) % count;
    loading = true;
    schedule();
    const ask = ++asked;
    const loader = new Image();
    loader.addEventListener("load", () => {
      if (ask === asked) {
        loader.decode().catch(() => {}).then(() => {
          if (ask === asked) {
            shown(loader, tries);
          }
        });
      }
    });
    loader.addEventListener("error", () => {
      if (ask === asked) {
        skipped(step, tries);
      }
    });
    loader.src = pictures[current];
  }

  function shown(loader, tries) {
    loading = false;
    natural = { width: loader.naturalWidth, height: loader.naturalHeight };
    picture.src = pictures[current];
    // A caption names the picture; without one, its place does.
    const caption = captions[current] || "";
    picture.alt = caption || name(current);
    picture.hidden = false;
    byId("caption").textContent = caption;
    byId("caption").hidden = !caption;
    byId("position").textContent = name(current);
    if (tries === 0) {
      say("");
    }
    picture.classList.remove("arrived");
    void picture.offsetWidth; // lets the fade start again
    picture.classList.add("arrived");
    fit();
    schedule();
    if (count > 1) {
      ahead = new Image();
      ahead.src = pictures[(current + 1) % count];
    }
  }

  function skipped(step, tries) {
    if (tries + 1 >= count) {
      loading = false;
      pause();
      say(count === 1 ? "The picture could not be loaded." : `None of the ${count} pictures could be loaded.`);
      return;
    }
    say(`${name(current)} could not be loaded and was skipped.`);
    go(current + step, step, tries + 1);
  }

  // The percentage of its own size at which the fitted picture shows.
  function fitted() {
    if (!natural.width || !natural.height) {
      return 100;
    }
    return Math.min(100, (100 * view.clientWidth) / natural.width, (100 * view.clientHeight) / natural.height);
  }

  function fit() {
    if (zoom) {
      picture.style.setProperty("width", `${(natural.width * zoom) / 100}px`);
      picture.style.setProperty("height", `${(natural.height * zoom) / 100}px`);
    } else {
      picture.style.removeProperty("width");
      picture.style.removeProperty("height");
    }
    view.classList.toggle("zoomed", zoom > 0);
    size.value = String(zoom);
  }

  // Zooms to the next size of the list in the direction given.
  function zoomBy(direction) {
    const now = zoom || fitted();
    const next = direction > 0 ? sizes.find((each) => each > now + 0.5) : sizes.findLast((each) => each < now - 0.5);
    if (next) {
      zoom = next;
      fit();
    }
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.fullscreenEnabled) {
      document.documentElement.requestFullscreen().catch(() => say("The browser did not allow full screen."));
    }
  }

  const commands = {
    top: () => {
      pause();
      go(0, 1);
    },
    start: play,
    back: () => {
      pause();
      if (current > 0) {
        go(current - 1, -1);
      }
    },
    forward: () => {
      pause();
      if (current < count - 1) {
        go(current + 1, 1);
      }
    },
    stop: pause,
    last: () => {
      pause();
      go(count - 1, -1);
    },
    "zoom-in": () => zoomBy(1),
    "zoom-out": () => zoomBy(-1),
    fullscreen: toggleFullscreen,
  };
  for (const [id, command] of Object.entries(commands)) {
    byId(id).addEventListener("click", command);
  }
  size.addEventListener("change", () => {
    zoom = Number(size.value);
    fit();
  });

  byId("fullscreen").hidden = !document.fullscreenEnabled;
  document.addEventListener("fullscreenchange", () => {
    byId("fullscreen").setAttribute("aria-pressed", String(Boolean(document.fullscreenElement)));
  });

  // Keys act on the show wherever the focus is, except those a focused
  // control needs itself: Space presses a button, the size list and a
  // zoomed picture's scrolling take the arrows.
  document.addEventListener("keydown", (event) => {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey || event.target === size) {
      return;
    }
    const scrolling = event.target === view && zoom > 0;
    const keys = {
      ArrowLeft: scrolling ? null : commands.back,
      ArrowRight: scrolling ? null : commands.forward,
      Home: scrolling ? null : commands.top,
      End: scrolling ? null : commands.last,
      " ": event.target instanceof HTMLButtonElement ? null : () => (playing ? pause() : play()),
      f: toggleFullscreen,
      F: toggleFullscreen,
      "+": commands["zoom-in"],
      "-": commands["zoom-out"],
      Escape: () => (document.fullscreenElement ? toggleFullscreen() : pause()),
    };
    const command = Object.hasOwn(keys, event.key) ? keys[event.key] : null;
    if (command) {
      event.preventDefault();
      command();
    }
  });

  // A swipe across the picture on a touch screen goes back or forward.
  let touch = null;
  view.addEventListener("pointerdown", (event) => {
    touch = event.pointerType === "mouse" || zoom ? null : { id: event.pointerId, x: event.clientX, y: event.clientY };
  });
  view.addEventListener("pointerup", (event) => {
    if (touch && event.pointerId === touch.id) {
      const across = event.clientX - touch.x;
      const down = event.clientY - touch.y;
      if (Math.abs(across) >= 40 && Math.abs(across) > 2 * Math.abs(down)) {
        (across < 0 ? commands.forward : commands.back)();
      }
    }
    touch = null;
  });
  view.addEventListener("pointercancel", () => {
    touch = null;
  });

  showState();
  if (count === 0) {
    say("There are no pictures to show.");
  } else {
    go(0, 1);
  }
})();
</script>
</body>
</html>
)html";

} // namespace

// Each case returns a byte array over the constant itself rather than a copy; the constants last
// for the whole program, so the array never outlives its bytes, and Qt copies them only if a
// caller changes the array. sizeof counts the closing NUL of each literal, hence the minus one, so
// no NUL lands inside the page.
QByteArray LoadResponsiveText(ResponsiveText text) {
    // Each listed enumerator returns inside the switch, so the code after it runs only for other
    // values.
    switch (text) {
    // Head comes first in the page and leaves the style element open for the look block that
    // follows.
    case ResponsiveText::Head:
        return QByteArray::fromRawData(kHead, sizeof kHead - 1);
    // Asked for only when no custom look is given; otherwise CustomLook's :root block takes this
    // place.
    case ResponsiveText::AutomaticLook:
        // The style sheet reads the --table-*, --td-*, --font-color and --select-background
        // properties only through var(), so whichever look block is chosen has to define them, as
        // this one does.
        return QByteArray::fromRawData(kAutomaticLook, sizeof kAutomaticLook - 1);
    // Body follows the look block, so the style element it closes holds both the head rules and
    // the look.
    case ResponsiveText::Body:
        // In the zoom steps the script takes from the size list, the Fit option's 0 is filtered
        // out, so from a fitted 37.5% zoom in finds 50, the first size above 38, and zoom out
        // finds 25, the last below 37.
        return QByteArray::fromRawData(kBody, sizeof kBody - 1);
    // Script comes last, after the captions array is closed, so its arrow function sees every
    // generated name.
    case ResponsiveText::Script:
        // In the script's swipe handler, a lift 50 px left and 10 px down counts, as 50 is at
        // least 40 and more than 2 × 10, and goes forward; a mouse or a zoomed picture starts no
        // swipe.
        return QByteArray::fromRawData(kScript, sizeof kScript - 1);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer;
    // the caller then gets an empty array.
    return {};
}
