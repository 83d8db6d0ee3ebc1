// Where the board of a level is in the page, for the tests and benchmarks
// that put a finger on it.
"use strict";

// Until the level's board is on the screen. The program's functions exist
// before the program is loaded, and throw until it is.
async function waitForBoard(page) {
  await page.waitForFunction(() => {
    try {
      return Module._shunt_web_cell(0, 0, 0) >= 0;
    } catch (notYet) {
      return false;
    }
  }, { timeout: 60000, polling: 100 });
}

// The page point of a cell's centre, [x, y].
async function cellPoint(page, cell) {
  return page.evaluate(([row, col]) => {
    // The play area is the portrait middle of the canvas, as the game lays it out.
    const rect = document.getElementById("canvas").getBoundingClientRect();
    const widest = 2 / 3, tallest = 9 / 19.5;
    let w = rect.width, h = rect.height;
    if (w / h > widest) w = h * widest;
    if (w / h < tallest) h = w / tallest;
    const x = rect.left + (rect.width - w) / 2, y = rect.top + (rect.height - h) / 2;
    return [x + Module._shunt_web_cell(row, col, 0) * w, y + Module._shunt_web_cell(row, col, 1) * h];
  }, cell);
}

module.exports = { waitForBoard, cellPoint };
