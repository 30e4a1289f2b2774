// Under Node the program takes the BIVAK_* settings from the process environment, as natively.
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  for (var name in process.env)
    if (name.indexOf('BIVAK_') === 0) ENV[name] = process.env[name];
});
