"""The avatar motions. Rotations in degrees counter-clockwise (for armL and
legL, on the viewer's right, + swings outward; for armR and legR - does),
translations in units (100 picture pixels), scales as factors. Keys are
(time, value...) and ease between each other unless a key says otherwise."""

def rot(*keys):
    return [[t, v] for t, v in keys]

def move(*keys):
    return [[t, x, y] for t, x, y in keys]

def scale(*keys):
    return [[t, x, y] for t, x, y in keys]

def neg(keys):
    return [[k[0], -k[1]] + k[2:] for k in keys]

def anim(length, bones, loop=False):
    return {'length': length, 'loop': loop, 'curve': 'ease', 'bones': bones, 'slots': {}}

# Legs are single pieces: to lower the hips by d they squash (feet counter
# the squash so they keep their shape).
LEG = 1.16
def squash(d):
    return (LEG - d) / LEG

def crouch_keys(keys):
    """keys: (time, drop) -> hips translate, leg scale and foot counter-scale."""
    hips = move(*[(t, 0, -d) for t, d in keys])
    leg = scale(*[(t, 1, squash(d)) for t, d in keys])
    foot = scale(*[(t, 1, 1 / squash(d)) for t, d in keys])
    return hips, leg, foot

def idle():
    return anim(2.0, {
        'torso': {'scale': scale((0, 1, 1), (1, 1.012, 1.025), (2, 1, 1))},
        'head': {'rotate': rot((0, 0), (1, 2), (2, 0)),
                 'translate': move((0, 0, 0), (1, 0, 0.02), (2, 0, 0))},
        'armL': {'rotate': rot((0, 0), (1, 3), (2, 0))},
        'armR': {'rotate': rot((0, 0), (1, -3), (2, 0))},
        'handL': {'rotate': rot((0, 0), (1, 4), (2, 0))},
        'handR': {'rotate': rot((0, 0), (1, -4), (2, 0))},
    }, loop=True)

def clapping():
    # Three claps: the hands swing in, stand up and meet in front of the chest
    # at 0.2, 0.42 and 0.64 s. The far arm comes in front of the body while it
    # claps (its front copy shows instead of the one behind the body).
    meet, apart = -54, -26
    arm = rot((0, 0), (0.1, apart), (0.2, meet), (0.31, apart), (0.42, meet), (0.53, apart),
              (0.64, meet), (0.84, 0))
    hand = rot((0, 0), (0.1, -100), (0.2, -130), (0.31, -100), (0.42, -130), (0.53, -100),
               (0.64, -130), (0.84, 0))
    shrug = move((0, 0, 0), (0.2, 0, 0.06), (0.31, 0, 0.02), (0.42, 0, 0.06), (0.53, 0, 0.02),
                 (0.64, 0, 0.06), (0.84, 0, 0))
    bob = [(0, 0), (0.2, 0.03), (0.31, 0), (0.42, 0.03), (0.53, 0), (0.64, 0.03), (0.84, 0)]
    hips, leg, foot = crouch_keys(bob)
    a = anim(0.84, {
        'armL': {'rotate': arm, 'translate': shrug}, 'armR': {'rotate': neg(arm), 'translate': shrug},
        'handL': {'rotate': hand}, 'handR': {'rotate': neg(hand)},
        'hips': {'translate': hips}, 'legL': {'scale': leg}, 'legR': {'scale': leg},
        'footL': {'scale': foot}, 'footR': {'scale': foot},
        'head': {'rotate': rot((0, 0), (0.2, -4), (0.42, 4), (0.64, -4), (0.84, 0))},
    })
    a['slots'] = far_arm_in_front(0.03, 0.8)
    return a

def far_arm_in_front(start, end):
    back = [[0, 1], [start, 0], [end, 1]]
    front = [[0, 0], [start, 1], [end, 0]]
    return {'armR': {'visible': back}, 'handR': {'visible': back},
            'armRFront': {'visible': front}, 'handRFront': {'visible': front}}

def dance():
    # Six beats of 0.29 s: the hips sway side to side with a bounce on each
    # beat while the raised arms wave the other way over the head.
    b = 0.29
    beats = [i * b for i in range(7)]
    side = [0, 1, -1, 1, -1, 1, 0]
    sway, drop = 0.12, 0.06
    inner = lambda i: 0 < i < 6
    hips = move(*[(t, s * sway, -drop if inner(i) else 0) for i, (t, s) in enumerate(zip(beats, side))])
    # Legs lean so that the feet stay planted under the moving hips.
    lean = 5.9
    legs = {'rotate': rot(*[(t, -s * lean) for t, s in zip(beats, side)]),
            'scale': scale(*[(t, 1, squash(drop) if inner(i) else 1) for i, t in enumerate(beats)])}
    feet = {'rotate': rot(*[(t, s * lean) for t, s in zip(beats, side)]),
            'scale': scale(*[(t, 1, 1 / squash(drop) if inner(i) else 1) for i, t in enumerate(beats)])}
    torso = rot(*[(t, -s * 9) for t, s in zip(beats, side)])
    wave = {1: (145, -105), -1: (105, -145)}
    armL = rot(*[(t, wave[s][0] if inner(i) else 0) for i, (t, s) in enumerate(zip(beats, side))])
    armR = rot(*[(t, wave[s][1] if inner(i) else 0) for i, (t, s) in enumerate(zip(beats, side))])
    hand = rot(*[(t, s * 30) for t, s in zip(beats, side)])
    head = rot(*[(t, s * 10) for t, s in zip(beats, side)])
    return anim(1.74, {
        'hips': {'translate': hips}, 'torso': {'rotate': torso},
        'legL': legs, 'legR': legs, 'footL': feet, 'footR': feet,
        'armL': {'rotate': armL}, 'armR': {'rotate': armR},
        'handL': {'rotate': hand}, 'handR': {'rotate': hand},
        'head': {'rotate': head},
    }, loop=True)

def dance2():
    # Four quick beats: one arm shoots up while the other goes out, the knee on
    # the same side lifts, and it swaps; shoulders bounce.
    b = 0.285
    up, out = 145, 80
    armL = rot((0, 0), (b, up), (2 * b, out), (3 * b, up), (4 * b, 0))
    armR = rot((0, 0), (b, -out), (2 * b, -up), (3 * b, -out), (4 * b, 0))
    handL = rot((0, 0), (b, -30), (2 * b, 30), (3 * b, -30), (4 * b, 0))
    handR = neg(handL)
    legL = rot((0, 0), (b, 22), (1.5 * b, 0), (3 * b, 22), (3.5 * b, 0), (4 * b, 0))
    legR = rot((0, 0), (b, 0), (2 * b, -22), (2.5 * b, 0), (4 * b, 0))
    hips = move((0, 0, 0), (b, 0.06, 0.08), (1.5 * b, 0, 0), (2 * b, -0.06, 0.08), (2.5 * b, 0, 0),
                (3 * b, 0.06, 0.08), (3.5 * b, 0, 0), (4 * b, 0, 0))
    torso = rot((0, 0), (b, -6), (2 * b, 6), (3 * b, -6), (4 * b, 0))
    head = rot((0, 0), (b, 10), (2 * b, -10), (3 * b, 10), (4 * b, 0))
    return anim(1.14, {
        'armL': {'rotate': armL}, 'armR': {'rotate': armR},
        'handL': {'rotate': handL}, 'handR': {'rotate': handR},
        'legL': {'rotate': legL}, 'legR': {'rotate': legR},
        'footL': {'rotate': neg(legL)}, 'footR': {'rotate': neg(legR)},
        'hips': {'translate': hips}, 'torso': {'rotate': torso}, 'head': {'rotate': head},
    }, loop=True)

def disappointment():
    # Slumps in a quarter second: the head drops and shakes "no", the
    # shoulders sag, the arms hang; then it straightens up by the end.
    slump = [(0, 0), (0.25, 1), (0.75, 1), (1.0, 0)]
    def k(v):
        return [(t, f * v) for t, f in slump]
    hips, leg, foot = crouch_keys(k(0.04))
    return anim(1.0, {
        'head': {'rotate': rot((0, 0), (0.25, -9), (0.45, 7), (0.62, -7), (0.78, 4), (1.0, 0)),
                 'translate': move(*[(t, 0, y) for t, y in k(-0.16)]),
                 'scale': scale(*[(t, 1, 1 - 0.05 * f) for t, f in slump])},
        'torso': {'scale': scale(*[(t, 1 + 0.03 * f, 1 - 0.06 * f) for t, f in slump])},
        'armL': {'rotate': rot(*k(-7)), 'translate': move(*[(t, 0, y) for t, y in k(-0.1)])},
        'armR': {'rotate': rot(*k(7)), 'translate': move(*[(t, 0, y) for t, y in k(-0.1)])},
        'handL': {'rotate': rot(*k(-12))},
        'handR': {'rotate': rot(*k(12))},
        'hips': {'translate': hips}, 'legL': {'scale': leg}, 'legR': {'scale': leg},
        'footL': {'scale': foot}, 'footR': {'scale': foot},
    })

def jump(height=0.7):
    # Crouch, spring up with the arms, land softly, stand.
    drops = [(0, 0), (0.22, 0.16), (0.4, 0), (0.62, 0), (0.74, 0.12), (1.0, 0)]
    hips, leg, foot = crouch_keys(drops)
    return anim(1.0, {
        'root': {'translate': move((0, 0, 0), (0.22, 0, 0), (0.45, 0, height), (0.64, 0, 0),
                                   (1.0, 0, 0))},
        'hips': {'translate': hips}, 'legL': {'scale': leg, 'rotate': rot((0, 0), (0.3, 0), (0.45, 8), (0.62, 0))},
        'legR': {'scale': leg, 'rotate': rot((0, 0), (0.3, 0), (0.45, -8), (0.62, 0))},
        'footL': {'scale': foot, 'rotate': rot((0, 0), (0.3, 0), (0.45, -20), (0.62, 0))},
        'footR': {'scale': foot, 'rotate': rot((0, 0), (0.3, 0), (0.45, 20), (0.62, 0))},
        'armL': {'rotate': rot((0, 0), (0.22, -15), (0.45, 145), (0.64, 70), (1.0, 0))},
        'armR': {'rotate': rot((0, 0), (0.22, 15), (0.45, -145), (0.64, -70), (1.0, 0))},
        'head': {'rotate': rot((0, 0), (0.22, 0), (0.45, 5), (0.64, 0))},
        'torso': {'scale': scale((0, 1, 1), (0.22, 1.03, 0.95), (0.45, 0.98, 1.04), (0.64, 1, 1),
                                 (0.74, 1.03, 0.96), (1.0, 1, 1))},
    })

def pointing():
    # Points out to the viewer's right: arm out level, a little jab, head and
    # body turned towards it.
    return anim(0.8, {
        'armL': {'rotate': rot((0, 0), (0.2, 95), (0.35, 85), (0.6, 90), (0.8, 0))},
        'handL': {'rotate': rot((0, 0), (0.2, -10), (0.6, -10), (0.8, 0))},
        'armR': {'rotate': rot((0, 0), (0.2, 10), (0.6, 10), (0.8, 0))},
        'torso': {'rotate': rot((0, 0), (0.2, -5), (0.6, -5), (0.8, 0))},
        'head': {'rotate': rot((0, 0), (0.2, -8), (0.6, -8), (0.8, 0))},
    })

def thumbs_up():
    # Raises the fist, thumb up, out to the side with a proud lean back and
    # two little shakes of the fist.
    return anim(0.8, {
        'armL': {'rotate': rot((0, 0), (0.18, 105), (0.32, 95), (0.46, 105), (0.6, 100), (0.8, 0))},
        'handL': {'rotate': rot((0, 0), (0.18, 90), (0.6, 90), (0.8, 0))},
        'armR': {'rotate': rot((0, 0), (0.18, -12), (0.6, -12), (0.8, 0))},
        'torso': {'rotate': rot((0, 0), (0.18, 5), (0.6, 5), (0.8, 0)),
                  'scale': scale((0, 1, 1), (0.18, 1.03, 1.02), (0.6, 1.03, 1.02), (0.8, 1, 1))},
        'head': {'rotate': rot((0, 0), (0.18, 9), (0.6, 9), (0.8, 0))},
    })

def punch():
    # Two fist pumps into the air beside the head, with a bounce; the other
    # fist clenched low.
    pumps = rot((0, 0), (0.15, 148), (0.3, 115), (0.45, 150), (0.65, 135), (0.8, 0))
    bob = [(0, 0), (0.15, 0), (0.3, 0.06), (0.45, 0), (0.8, 0)]
    hips, leg, foot = crouch_keys(bob)
    return anim(0.8, {
        'armL': {'rotate': pumps},
        'handL': {'rotate': rot((0, 0), (0.15, 15), (0.65, 15), (0.8, 0))},
        'armR': {'rotate': rot((0, 0), (0.15, -25), (0.3, -15), (0.45, -25), (0.65, -20), (0.8, 0))},
        'hips': {'translate': hips}, 'legL': {'scale': leg}, 'legR': {'scale': leg},
        'footL': {'scale': foot}, 'footR': {'scale': foot},
        'head': {'rotate': rot((0, 0), (0.15, 6), (0.65, 6), (0.8, 0))},
    })

def win():
    # Both arms up and a happy jump, again and again.
    w = jump(0.5)
    bones = w['bones']
    bones['armL'] = {'rotate': rot((0, 0), (0.22, 125), (0.45, 142), (0.64, 132), (1.0, 0))}
    bones['armR'] = {'rotate': neg(bones['armL']['rotate'])}
    bones['handL'] = {'rotate': rot((0, 0), (0.45, 20), (0.64, -10), (1.0, 0))}
    bones['handR'] = {'rotate': neg(bones['handL']['rotate'])}
    w['loop'] = True
    return w

def with_medal(a):
    a = dict(a)
    a['slots'] = dict(a['slots'], medal={'visible': [[0, 1]]})
    return a

def animations(gender):
    plain = [clapping(), dance(), dance2(), disappointment(), idle(), jump(), pointing(),
             thumbs_up(), punch(), win()]
    if gender == 'boy':
        names = ["CLAPPING", "boy dance", "boy dance 2", "disappointment", "idle",
                 "jump", "pointing out", "showing of belt", "showing of belt2", "win"]
        medal = ["CLAPPING with medal", "silver medal dance", "silver medal dance2",
                 "disappointment with medal", "idle with medal", "jump with medal",
                 "pointing out with medal", "showing of belt", "showing of belt2", "win"]
    else:
        names = ["girl clapping", "girl dance", "girl dance 2", "girl disappointment",
                 "girl idle", "girl jump", "girl pointing out", "girl showing of belt3",
                 "girl showing of belt with punch", "girl win"]
        medal = ["girl clapping with medal", "silver girl dance", "silver medal girl dance2",
                 "girl disappointment with medal", "girl idle with medal", "girl jump with medal",
                 "girl pointing out with medal", "girl showing of belt3",
                 "girl showing of belt with punch", "girl win"]
    out = {}
    for n, a in zip(names, plain):
        out[n] = a
    for n, a in zip(medal, plain):
        if n not in out:
            out[n] = with_medal(a)
    # The big avatar of the belt ceremony rests on "idle" whatever the gender.
    out.setdefault('idle', idle())
    return out
