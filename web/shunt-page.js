// The page around the game's program: the address's options become the
// game's command line, the player's data lives in the browser's persistent
// storage, and a scripted run's report is published for whoever drives the
// page (window.shuntReport, <pre id="shunt-report">, a "SHUNT_REPORT " line).
"use strict";

(function () {
  const params = new URLSearchParams(window.location.search);
  const DATA = "/data";
  const REPORT = "/tmp/shunt-report.json";
  const SCRIPT = "/tmp/shunt-script.txt";
  // Storage that could not be read is never written: what the browser holds
  // may still be the player's, and defaults must not replace it.
  let storageUsable = false;
  let syncTimer = 0;
  let syncing = false;
  let syncAgain = false;
  // The program can be called between its start and its end only.
  let runtimeReady = false;

  function note(text) { console.warn("Shunt page: " + text); }

  // A profile keeps its own saves, so runs side by side share nothing.
  function dataFolder() {
    const profile = params.get("profile");
    if (profile && /^[A-Za-z0-9_-]{1,64}$/.test(profile)) return DATA + "/profiles/" + profile;
    if (profile) note("profile " + JSON.stringify(profile) + " is not a plain name; the usual saves are used");
    return DATA + "/shunt";
  }

  function gameArguments() {
    const args = [];
    const plain = { level: "--level", scene: "--scene", frames: "--frames", store: "--store", ads: "--ads",
                    board: "--board" };
    for (const [name, option] of Object.entries(plain)) {
      const value = params.get(name);
      if (value !== null && value !== "") args.push(option, value);
    }
    const scripted = params.has("script");
    if (scripted) args.push("--input-script", SCRIPT);
    if (scripted || params.has("frames")) args.push("--report", REPORT);
    return args;
  }

  function persist() {
    if (!storageUsable) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    // Each file goes to the browser's database whole, in one transaction.
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) note("the browser refused to keep the saves (" + error + "); they stay in this tab only");
      if (syncAgain) { syncAgain = false; persist(); }
    });
  }

  function persistSoon() {
    clearTimeout(syncTimer);
    syncTimer = setTimeout(persist, 100);
  }

  function mountStorage() {
    FS.mkdir(DATA);
    try {
      FS.mount(IDBFS, {}, DATA);
    } catch (error) {
      note("no persistent storage in this browser (" + error + "); playing with defaults, nothing is kept");
      return;
    }
    addRunDependency("shunt-storage");
    FS.syncfs(true, (error) => {
      if (error) {
        note("the saved data could not be read (" + error + "); playing with defaults and leaving it alone");
      } else {
        storageUsable = true;
      }
      const folder = dataFolder();
      let path = "";
      for (const part of folder.split("/").filter(Boolean)) {
        path += "/" + part;
        try { FS.mkdir(path); } catch (ignored) { /* already there */ }
      }
      ENV.SHUNT_DATA_DIR = folder;
      removeRunDependency("shunt-storage");
    });
    // A save replaces its file by a rename; a file written in place is closed.
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      if (String(to).startsWith(DATA + "/")) persistSoon();
      return result;
    };
    const close = FS.close;
    FS.close = function (stream) {
      const path = stream && stream.path;
      const result = close.apply(this, arguments);
      if (path && path.startsWith(DATA + "/")) persistSoon();
      return result;
    };
  }

  function fetchScript() {
    const url = params.get("script");
    if (!url) return;
    addRunDependency("shunt-script");
    fetch(new URL(url, window.location.href))
      .then((reply) => {
        if (!reply.ok) throw new Error("HTTP " + reply.status);
        return reply.text();
      })
      .then((text) => FS.writeFile(SCRIPT, text))
      .catch((error) => note("the script " + url + " could not be fetched (" + error + ")"))
      .finally(() => removeRunDependency("shunt-script"));
  }

  function publishReport(status) {
    runtimeReady = false;
    window.shuntExitStatus = status;
    let text = null;
    try { text = FS.readFile(REPORT, { encoding: "utf8" }); } catch (ignored) { /* no report asked for */ }
    if (text !== null) {
      const report = JSON.parse(text);
      window.shuntReport = report;
      document.getElementById("shunt-report").textContent = text;
      console.log("SHUNT_REPORT " + JSON.stringify(report));
    }
    persist();
    window.dispatchEvent(new CustomEvent("shuntexit", { detail: status }));
  }

  // Browsers start sound only after the player touches or types. SDL's
  // audio asks its toolchain for this helper, which emscripten 3.1.6 lacks.
  const audioContexts = [];
  function unlockAudio() {
    for (const context of audioContexts) if (context.state === "suspended") context.resume();
  }
  window.autoResumeAudioContext = (context) => {
    audioContexts.push(context);
  };
  // SDL's audio callback calls the program through this helper too.
  window.dynCall = (signature, pointer, args) => wasmTable.get(pointer).apply(null, args || []);
  for (const kind of ["pointerdown", "touchend", "keydown"]) window.addEventListener(kind, unlockAudio, true);

  // No pinch, no pull-to-refresh, no long-press menu steals a drag.
  for (const kind of ["touchmove", "gesturestart"]) {
    document.addEventListener(kind, (event) => event.preventDefault(), { passive: false });
  }
  document.addEventListener("contextmenu", (event) => event.preventDefault());

  // A turned phone may tell of its new shape before the page has taken it.
  window.addEventListener("orientationchange", () => {
    setTimeout(() => window.dispatchEvent(new Event("resize")), 250);
  });

  // A hidden tab gets no frames, so SDL would pass the news on only when the
  // player is back: the game hears at once, pauses and saves, and the saves
  // go to the browser's storage before the browser may end the page.
  document.addEventListener("visibilitychange", () => {
    if (runtimeReady) Module._shunt_web_visibility(document.hidden ? 1 : 0);
    if (document.hidden) persist();
  });
  window.addEventListener("pagehide", persist);

  // The shake gift reads the device's motion sensor, in g.
  window.addEventListener("devicemotion", (event) => {
    const a = event.accelerationIncludingGravity;
    if (!a || a.x === null || !window.Module || !Module._shunt_web_motion) return;
    Module._shunt_web_motion(-a.x / 9.81, -a.y / 9.81, -a.z / 9.81);
  });

  let frameStart = 0;
  const language = (navigator.languages && navigator.languages[0]) || navigator.language || "en";

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: gameArguments(),
    preRun: [() => {
      ENV.SHUNT_LANGUAGE = language;
      mountStorage();
      fetchScript();
    }],
    onRuntimeInitialized: () => { runtimeReady = true; },
    onExit: publishReport,
    // When the first frame was drawn, and, while a list is set up for them,
    // how long each frame's work took (milliseconds): the benchmarks read them.
    preMainLoop: () => { frameStart = performance.now(); },
    postMainLoop: () => {
      const now = performance.now();
      if (window.shuntFirstFrameAt === undefined) {
        window.shuntFirstFrameAt = now;
        // SDL fits its canvas to the page on a resize only: the first one is
        // ours, so a landscape window starts letterboxed, not stretched.
        window.dispatchEvent(new Event("resize"));
      }
      if (window.shuntFrameTimes) window.shuntFrameTimes.push(now - frameStart);
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  if ("serviceWorker" in navigator && !params.has("script")) {
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch((error) => {
      note("offline play is not available (" + error + ")");
    }));
  }
})();
