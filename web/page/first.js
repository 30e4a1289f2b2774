// The page's first script, written into index.html by the build. Before anything else arrives
// it chooses the page's language and asks for what the address needs: a program's files (its
// code compiles as it comes), its catalogue and the game's title picture, or the start page's
// pictures, which its images take once page.js shows it; the page's words of a language other
// than Czech. Should a file of the page's own not arrive (page.js, its style sheet, a module
// it imports later), it says so in the player's language, with a button that loads the page
// again past the browser's cache.
(() => {
  const build = '@BUILD@';
  const folder = `b/${build}/`;
  const params = new URLSearchParams(location.search);
  const stored = key => { try { return localStorage.getItem(key); } catch { return null; } };
  const NC_ = (context, czech) => czech;  // marks a text for the translation template

  // The languages shipped, each by its own name, and the words this script may need in each:
  // Czech as written here, the others' from their catalogues (the build fills them in).
  // Translators: this language's own name, as the start page offers it to choose (English,
  // Deutsch, Slovensky): the one entry of its context.
  const czechName = NC_('page language', 'Česky');
  const tables = { cs: {}, ...Object.fromEntries(JSON.parse(document.getElementById('bivak-languages').textContent)) };
  const languages = Object.fromEntries(Object.entries(tables).map(
    ([code, table]) => [code, table['page language']?.[czechName] || (code === 'cs' ? czechName : code)]));
  // The address's &lang=, else the one chosen on the start page, else Czech.
  let language = params.get('lang');
  if (!(language in languages)) language = stored('bivak.language');
  if (!(language in languages)) language = 'cs';
  document.documentElement.lang = language;
  const pgettext = (context, czech) => tables[language][context]?.[czech] || czech;

  const page = window.bivakPage = {
    build, languages, language, started: false,
    // The page's words in its language, for page.js (null for Czech, whose words it has).
    words: language === 'cs' ? null
      : fetch(`${folder}page-${language}.json`).then(response => (response.ok ? response.json() : Promise.reject())),
    // A file of the page's own did not arrive: the page cannot go on, and says so once.
    failed(name) {
      if (document.getElementById('trouble')) return;
      if (!document.body) return document.addEventListener('DOMContentLoaded', () => page.failed(name));
      const box = Object.assign(document.createElement('div'), { id: 'trouble', role: 'alert' });
      box.style.cssText = 'margin:1em;padding:1em;background:#000;color:#fff;font:1.1em/1.4 sans-serif;border:1px solid #888';
      const text = document.createElement('p');
      // Translators: shown when a file of the page's own did not arrive, before the page's other
      // words are loaded; {name} is the file's name, such as page.js.
      text.textContent = pgettext('page start-up', 'Stránku se nepodařilo načíst: nepřišel její soubor {name}. ' +
                                  'Možná se právě nahrazuje novějším vydáním; zkuste ji za chvíli načíst znovu.')
        .replace('{name}', name);
      const again = Object.assign(document.createElement('button'), { type: 'button' });
      again.textContent = pgettext('page start-up', 'Načíst znovu');
      again.style.font = 'inherit';
      again.addEventListener('click', reload);
      box.append(text, again);
      document.body.prepend(box);
      again.focus();
    },
  };
  // The page again, its copy in the browser's cache first replaced by the host's.
  function reload() {
    fetch(location.href, { cache: 'reload' }).catch(() => {}).finally(() => location.reload());
  }
  page.words?.catch(() => {});  // page.js says so when it asks for them
  // The page's script failing as it starts (a browser that cannot run it, say) is a failed file too.
  window.addEventListener('error', event => {
    if (!page.started && event.filename?.includes(`${folder}page.js`)) page.failed('page.js');
  });

  // Without a service worker the browser may take this page from its cache by the file's date
  // alone, and a host that dates every build alike answers "not modified" when asked; the site
  // names its build in build.txt, asked of the host past the cache. An older page loads the new
  // one instead, once.
  if (!navigator.serviceWorker?.controller && location.protocol !== 'file:') {
    fetch('build.txt', { cache: 'no-store' }).then(response => (response.ok ? response.text() : '')).then(text => {
      const current = text.trim();
      if (!/^[0-9a-f]{12}$/.test(current) || current === build) return;
      try {
        if (sessionStorage.getItem('bivak.newer') === current) return;
        sessionStorage.setItem('bivak.newer', current);
      } catch { return; }  // without a way to tell a second time, never load it again
      reload();
    }).catch(() => {});
  }

  const program = params.get('program');
  if (!['game', 'teaser', 'installer'].includes(program)) {
    for (const name of ['beginc', 'begin', 'figur', 'window2']) {
      document.head.append(Object.assign(document.createElement('link'),
                                         { rel: 'preload', as: 'image', href: `${folder}pictures/${name}.png` }));
    }
    return;
  }
  const failed = () => null;
  // A test's visit has the page's test hook too (a player's never fetches it).
  if (params.get('test') === '1') {
    document.head.append(Object.assign(document.createElement('link'),
                                       { rel: 'modulepreload', href: `${folder}test_hook.js` }));
  }
  // Each language but Czech has its catalogue.
  const catalogue = language === 'cs' ? null : fetch(`${folder}${language}.cat`).catch(failed);
  // The game's first screen as the build drew it, which the page shows until the game draws it.
  if (program === 'game' && !params.get('args') && params.get('drive') !== 'c') {
    document.head.append(Object.assign(document.createElement('link'),
                                       { rel: 'preload', as: 'image', href: `${folder}title-${language}.png` }));
  }
  const script = new Promise(resolve => {
    const element = Object.assign(document.createElement('script'), { src: `${folder}${program}.js` });
    element.onload = () => resolve(element);
    element.onerror = () => { element.remove(); resolve(null); };
    document.head.append(element);
  });
  window.bivakEarlyFiles = {
    program, script, language, catalogue,
    wasm: fetch(`${folder}${program}.wasm`).catch(failed),
    data: fetch(`${folder}${program}.data`).catch(failed),
  };
})();
