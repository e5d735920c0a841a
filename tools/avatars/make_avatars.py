#!/usr/bin/env python3
"""Builds assets/avatars/<gender>.json: the skeleton from the art's parts.json,
the animations from the motion tables in motions.py."""
import json, os, sys
sys.path.insert(0, os.path.dirname(__file__))
import motions

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
parts = json.load(open(f'{REPO}/assets/art/avatars/parts.json'))

BONE_ORDER = ['torso', 'head', 'armR', 'handR', 'armL', 'handL', 'legR', 'footR', 'legL', 'footL']

def r(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v

def skeleton(gender):
    g = parts['genders'][gender]
    bones = [{'name': 'root'}]
    hips = g['bones']['hips']
    bones.append({'name': 'hips', 'parent': hips['parent'], 'x': r(hips['offset'][0] / 100),
                  'y': r(hips['offset'][1] / 100)})
    for name in BONE_ORDER:
        p = g['parts'][name]
        assert p['bone'] == name
        bones.append({'name': name, 'parent': p['parent'], 'x': r(p['offset'][0] / 100),
                      'y': r(p['offset'][1] / 100)})
    slots = []
    for name in parts['drawOrder']:
        p = g['parts'][name]
        slot = {'name': name, 'bone': p['bone'], 'picture': p['picture'],
                'pivot': [r(v) for v in p.get('pivotOnBone', p['pivot'])]}
        if name == 'torso':
            slot['material'] = True
        if name == 'medal':
            slot['visible'] = False
        if name == 'armL':
            # Copies of the far arm drawn in front of the body, shown while
            # the arms cross in front (a clap).
            for far in ['armR', 'handR']:
                copy = dict(next(s for s in slots if s['name'] == far))
                copy.update(name=far + 'Front', visible=False)
                slots.append(copy)
        slots.append(slot)
    return bones, slots

def dump(data):
    # One line per bone, slot and key list, so the file reads and diffs well.
    out = ['{', f'  "pixelsPerUnit": {data["pixelsPerUnit"]},',
           f'  "pictureScale": {data["pictureScale"]},', '  "bones": [']
    out.append(',\n'.join('    ' + json.dumps(b) for b in data['bones']))
    out.append('  ],')
    out.append('  "slots": [')
    out.append(',\n'.join('    ' + json.dumps(s) for s in data['slots']))
    out.append('  ],')
    out.append('  "animations": {')
    anims = []
    for name, a in data['animations'].items():
        lines = [f'    {json.dumps(name)}: {{', f'      "length": {r(a["length"])}, "loop": {json.dumps(a["loop"])}, "curve": {json.dumps(a["curve"])},']
        bones = []
        for bone, tracks in a['bones'].items():
            tl = [f'        {json.dumps(bone)}: {{']
            tl.append(',\n'.join(f'          {json.dumps(k)}: {json.dumps(v)}' for k, v in tracks.items()))
            tl.append('        }')
            bones.append('\n'.join(tl))
        lines.append('      "bones": {')
        lines.append(',\n'.join(bones))
        lines.append('      },')
        lines.append(f'      "slots": {json.dumps(a["slots"])}')
        lines.append('    }')
        anims.append('\n'.join(lines))
    out.append(',\n'.join(anims))
    out.append('  }')
    out.append('}')
    return '\n'.join(out) + '\n'

for gender in ['boy', 'girl']:
    bones, slots = skeleton(gender)
    data = {'pixelsPerUnit': 100, 'pictureScale': 2, 'bones': bones, 'slots': slots,
            'animations': motions.animations(gender)}
    os.makedirs(f'{REPO}/assets/avatars', exist_ok=True)
    open(f'{REPO}/assets/avatars/{gender}.json', 'w').write(dump(data))
    print(gender, len(data['animations']), 'animations')
