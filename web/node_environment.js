// Under Node the program takes the BIVAK_* settings from the process environment, as natively,
// and starts in its data folder, which the build embeds in memory as the site preloads it.
// (Put first: the embedded files are made by the preRun step added before this one.)
Module['preRun'] = [function() {
  for (var name in process.env)
    if (name.indexOf('BIVAK_') === 0) ENV[name] = process.env[name];
  FS.chdir('/data');
}].concat(Module['preRun'] || []);

// Standard output in blocks of bytes, as the C library writes it to a pipe natively, instead of
// the terminal device's character by character and a console call for each line.
Module['onRuntimeInitialized'] = function() {
  var fs = require('fs');
  var blocks = [], held = 0;
  function flush() {
    if (held > 0) fs.writeSync(1, Buffer.concat(blocks, held));
    blocks = [];
    held = 0;
  }
  var output = FS.getStream(1);
  output.stream_ops = Object.assign({}, output.stream_ops, {
    write: function(stream, buffer, offset, length) {
      blocks.push(Buffer.from(buffer.subarray(offset, offset + length)));
      held += length;
      if (held >= 65536) flush();
      return length;
    },
  });
  process.on('exit', flush);
};
