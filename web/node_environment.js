// Under Node the program takes the BIVAK_* settings from the process environment, as natively,
// and starts in its data folder, which the build embeds in memory as the site preloads it.
// (Put first: the embedded files are made by the preRun step added before this one.)
Module['preRun'] = [function() {
  for (var name in process.env)
    if (name.indexOf('BIVAK_') === 0) ENV[name] = process.env[name];
  FS.chdir('/data');
}].concat(Module['preRun'] || []);

// Standard output in blocks, as the C library writes it to a pipe natively, instead of a
// console call for each line.
(function() {
  var fs = require('fs');
  var pending = '';
  function flush() {
    if (pending !== '') fs.writeSync(1, pending);
    pending = '';
  }
  Module['print'] = function(line) {
    pending += line + '\n';
    if (pending.length >= 65536) flush();
  };
  process.on('exit', flush);
})();
