// The page's own words in the language chosen for the programs: Czech as written in
// index.html, or English. Each entry: a selector, and what to set on the element it finds.
const english = [
  ['.programs a[href="?program=game"] strong', 'Game'],
  ['.programs a[href="?program=game"] span', 'The text adventure: a camp by the river and a lost key.'],
  ['.programs a[data-args="-nocensored"] strong', 'Game uncensored'],
  ['.programs a[data-args="-nocensored"] span', 'The same game with the uncensored title drawing.'],
  ['.programs a[href="?program=teaser"] strong', 'Teaser'],
  ['.programs a[href="?program=teaser"] span', 'A short advert for the game with animated captions.'],
  ['.programs a[href="?program=installer"] strong', 'Installation'],
  ['.programs a[href="?program=installer"] span', "Installs the game from floppy A: onto this browser's drive C:."],
  ['#installed-entry strong', 'Game from drive C:'],
  ['#installed-entry span', 'Starts the installed copy of the game.'],
  ['#pacing', ' Drawing as fast as on a PC of the time', 'label'],
  ['#volume', 'Volume ', 'label-before'],
  ['#mute', ' Mute', 'label'],
  ['#empty-disk', 'Empty drive C:'],
  ['.settings', 'Settings', 'aria-label'],
  ['#begin', 'Start ▶'],
  ['#typing', 'Typing into the game', 'aria-label'],
  ['#touch-keys', 'Keys', 'aria-label'],
  ['#touch-keys [data-key=ArrowLeft]', 'Left', 'aria-label'],
  ['#touch-keys [data-key=ArrowUp]', 'Up', 'aria-label'],
  ['#touch-keys [data-key=ArrowDown]', 'Down', 'aria-label'],
  ['#touch-keys [data-key=ArrowRight]', 'Right', 'aria-label'],
  ['#back', '← Choose'],
  ['#again', 'Run again'],
  ['#full-screen', 'Full screen'],
  ['#transcript', 'Text of the game', 'aria-label'],
];

// The words the page sets while it runs, by language.
const messages = {
  cs: { end: 'Konec.', endCode: code => `Konec (kód ${code}).`, emptied: 'Disk C: je prázdný.',
        teaser: 'Bivak – upoutávka', installer: 'Bivak – instalace' },
  en: { end: 'The end.', endCode: code => `The end (code ${code}).`, emptied: 'Drive C: is empty.',
        teaser: 'Bivak – teaser', installer: 'Bivak – installer' },
};

let czech = null;  // what index.html says, read before the first change

// The text node a label's words are in: after its input, or before it.
function labelText(element, before) {
  const label = element.closest('label');
  if (!label) return null;
  const nodes = [...label.childNodes].filter(node => node.nodeType === Node.TEXT_NODE);
  return before ? nodes[0] : nodes[nodes.length - 1];
}

function read(element, kind) {
  if (kind === 'aria-label') return element.getAttribute('aria-label');
  if (kind === 'label' || kind === 'label-before') return labelText(element, kind === 'label-before')?.textContent;
  return element.textContent;
}

function write(element, kind, value) {
  if (kind === 'aria-label') element.setAttribute('aria-label', value);
  else if (kind === 'label' || kind === 'label-before') {
    const node = labelText(element, kind === 'label-before');
    if (node) node.textContent = value;
  } else element.textContent = value;
}

// Sets the page's words in `language` ('cs' or 'en').
export function translatePage(language) {
  const found = english.map(([selector, , kind]) => [document.querySelector(selector), kind]);
  if (!czech) czech = found.map(([element, kind]) => (element ? read(element, kind) : null));
  found.forEach(([element, kind], i) => {
    if (element) write(element, kind, language === 'en' ? english[i][1] : czech[i]);
  });
  document.documentElement.lang = language;
}

// A message of the page in `language`.
export function pageMessage(language, name) {
  return (messages[language] ?? messages.cs)[name];
}
