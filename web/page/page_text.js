// The page's own words on its elements, in the language chosen (words.js): each entry a
// selector, the Czech words, and where they go (the text, or the accessible name).
import { NC_, pgettext } from './words.js';

const onElements = [
  ['.programs a[href="?program=game"] strong', NC_('page', 'Hra')],
  ['.programs a[href="?program=game"] span', NC_('page', 'Textová dobrodružná hra: tábor u řeky a ztracený klíč.')],
  ['.programs a[data-args="-nocensored"] strong', NC_('page', 'Hra bez cenzury')],
  ['.programs a[data-args="-nocensored"] span', NC_('page', 'Táž hra s necenzurovanou úvodní kresbou.')],
  ['.programs a[href="?program=teaser"] strong', NC_('page', 'Upoutávka')],
  ['.programs a[href="?program=teaser"] span', NC_('page', 'Krátká reklama na hru s animovanými nápisy.')],
  ['.programs a[href="?program=installer"] strong', NC_('page', 'Instalace')],
  ['.programs a[href="?program=installer"] span', NC_('page', 'Nainstaluje hru z diskety A: na disk C: tohoto prohlížeče.')],
  ['#installed-entry strong', NC_('page', 'Hra z disku C:')],
  ['#installed-entry span', NC_('page', 'Spustí nainstalovanou kopii hry.')],
  // Translators: the start page's chooser of the languages (each offered by its own name).
  ['#language', NC_('page', 'Jazyk'), 'aria-label'],
  ['#settings', NC_('page', 'Nastavení'), 'aria-label'],
  ['#pacing-label', NC_('page', 'Rychlost kreslení jako na PC té doby')],
  ['#volume-label', NC_('page', 'Hlasitost')],
  ['#mute-label', NC_('page', 'Ztlumit')],
  ['#empty-disk', NC_('page', 'Vymazat disk C:')],
  ['#begin', NC_('page', 'Spustit ▶')],
  ['#typing', NC_('page', 'Psaní do hry'), 'aria-label'],
  ['#keys-help', NC_('page', 'Tab a Shift+Tab patří programu, dokud běží. Ctrl+M přejde na ovládání stránky, ' +
                     'Shift+Tab z jeho prvního prvku zpět do programu.')],
  // Translators: the row of keys a touch screen shows below the game's screen.
  ['#touch-keys', NC_('page', 'Klávesy'), 'aria-label'],
  ['#touch-keys [data-key=Backspace]', NC_('page', 'Smazat znak vlevo'), 'aria-label'],
  ['#touch-keys [data-key=ArrowLeft]', NC_('page', 'Vlevo'), 'aria-label'],
  ['#touch-keys [data-key=ArrowUp]', NC_('page', 'Nahoru'), 'aria-label'],
  ['#touch-keys [data-key=ArrowDown]', NC_('page', 'Dolů'), 'aria-label'],
  ['#touch-keys [data-key=ArrowRight]', NC_('page', 'Vpravo'), 'aria-label'],
  ['#back', NC_('page', '← Výběr')],
  ['#again', NC_('page', 'Spustit znovu')],
  // Translators: a button that stays pressed while the page fills the screen.
  ['#full-screen', NC_('page', 'Celá obrazovka')],
  // Translators: a button that stays pressed while a text screen is shown as the page's text.
  ['#view', NC_('page', 'Čitelný text')],
  // Translators: the name of the region that holds the game's text for screen readers.
  ['#transcript', NC_('page', 'Text hry'), 'aria-label'],
  // Translators: the name of the region that tells the words on a graphics screen.
  ['#announce', NC_('page', 'Obraz'), 'aria-label'],
];

// Sets the page's words, and its language, to those of `language`, as words.js has them.
export function translatePage(language) {
  for (const [selector, czech, where] of onElements) {
    const element = document.querySelector(selector);
    if (!element) continue;
    if (where === 'aria-label') element.setAttribute('aria-label', pgettext('page', czech));
    else element.textContent = pgettext('page', czech);
  }
  document.documentElement.lang = language;
}

// The page's title while a program runs.
export function programTitle(program) {
  if (program === 'teaser') return pgettext('page', 'Bivak – upoutávka');
  if (program === 'installer') return pgettext('page', 'Bivak – instalace');
  return 'Bivak';
}
