// The long win along the shortest route to the slide show (the native tests' spell win): the
// scroll, primrose, matches and bat; the axe felling trees; the fire in the dining hall; the
// meat for the dog, the diamond and the spell at the pool; "r" looks about after each change.
export const spellWinRoute = [
  's', 'prozkoumej clun', 'vezmi listinu', 's', 'z', 'z', 'vezmi petrklic', 'z', 'vezmi sirky', 's',
  'z', 'vezmi palku', 'v', 'v', 'v', 's', 'pouzij palku', 'r',
  'vezmi sekeru', 'j', 'j', 'v', 'j', 'j', 'pouzij sekeru', 'r',
  'vezmi drivi', 's', 's', 'z', 's', 'z', 'pouzij drivi', 'pouzij sirky', 'r',
  'vezmi maso', 'vezmi prasek', 'v', 'j', 'v', 'pouzij maso', 'r', 'vezmi lopatu', 'j', 'j',
  'pouzij lopatu', 'vezmi diamant', 's', 's', 'z', 'j', 'pouzij petrklic', 'pouzij prasek',
  'pouzij diamant',
];
