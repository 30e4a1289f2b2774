// The page's own words in the player's language. Each is written in Czech where it is used, as
// gettext writes it in JavaScript: pgettext(context, czech) looks it up, NC_(context, czech)
// only marks it for a later lookup. xgettext takes them into po/bivak.pot; the build turns each
// language's catalogue into its table (page-LL.json beside this file), fetched only for that
// language. A word its catalogue lacks stays Czech.
let table = {};
let wanted = 'cs';
const tables = { cs: Promise.resolve({}) };

export function pgettext(context, czech) {
  return table[context]?.[czech] || czech;
}

export function NC_(context, czech) {
  return czech;
}

// `text` with each {name} replaced by `values[name]`.
export function fill(text, values) {
  return text.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
}

// The table of `language`: the one the page's first script asked for, or fetched now. A table
// that does not arrive rejects, naming its file.
function tableOf(language) {
  const early = window.bivakPage?.language === language ? window.bivakPage.words : null;
  const name = `page-${language}.json`;
  tables[language] ??= (early ?? fetch(new URL(name, import.meta.url)).then(response => {
    if (!response.ok) throw new Error(`${response.status}`);
    return response.json();
  })).catch(() => {
    delete tables[language];
    throw Object.assign(new Error(`${name} could not be loaded`), { file: name });
  });
  return tables[language];
}

// Asks for the tables of `languages` ahead, so that a choice among them shows at once.
export function fetchAhead(languages) {
  for (const language of languages) tableOf(language).catch(() => {});
}

// Takes the words of `language` from now on (Czech's, where its table cannot be had; the
// promise then rejects with the file's name). False when another language was asked for
// meanwhile: that one stands.
export async function useLanguage(language) {
  wanted = language;
  let words = {}, failure = null;
  try { words = await tableOf(language); } catch (error) { failure = error; }
  if (wanted !== language) return false;
  table = words;
  if (failure) throw failure;
  return true;
}
