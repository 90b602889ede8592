#!/usr/bin/env python3
"""Writes the demo RX4-LIN7 machine folder (maker/orvmac/demo/).

Run from anywhere: python3 make_demo.py. The output is committed; edit the
tables here (or the JSON by hand) and run it again.

demo/Projects holds the sample project, written by OrvDoc's tool
orvdoc_make_sample (this script leaves it alone): run that tool again after
changing the machine here, so the sample keeps to its colours and layouts.
"""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.normpath(os.path.join(HERE, '..', 'demo'))


def png(path, w, h, pixel):
    """A truecolour PNG; pixel(x, y) gives (r, g, b)."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        c = struct.pack('>I', len(data)) + kind + data
        return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def hexrgb(c):
    return '#%02x%02x%02x' % c


def hsv(i, n, s=0.75, v=0.9):
    h = (i * 0.61803398875) % 1.0
    k = int(h * 6)
    f = h * 6 - k
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][k % 6]
    return (int(r * 255), int(g * 255), int(b * 255))


def icon(path, size, rgb, mark):
    def px(x, y):
        border = x in (0, size - 1) or y in (0, size - 1)
        if border:
            return (40, 40, 40)
        if mark == 'stripe' and (x + y) % 6 < 3:
            return tuple(min(255, c + 60) for c in rgb)
        if mark == 'dot' and (x - size // 2) ** 2 + (y - size // 2) ** 2 < (size // 4) ** 2:
            return (255, 255, 255)
        return rgb
    png(path, size, size, px)


CONFIGS = [
    ('LIN7-8-4', 8, True, 'RX4-LIN7 a 8 cadute, 4 VellKnit',
     'Cadute variabili, 8 alimentatori, SCS, VellKnit su 4 cadute.',
     [(28, [(13, [1152]), (14, [1248]), (15, [1320, 1344])]), (32, [(13, [1320]), (14, [1404]), (15, [1512])])]),
    ('LIN7-12-6', 12, True, 'RX4-LIN7 a 12 cadute, 6 VellKnit',
     'Cadute variabili, 12 alimentatori, SCS, VellKnit su 6 cadute.',
     [(28, [(15, [1320]), (16, [1404])]), (32, [(15, [1512]), (16, [1608])])]),
    ('LIN7-4-2', 4, False, 'RX4-LIN7 a 4 cadute, 2 VellKnit',
     'Cadute fisse, 4 alimentatori, VellKnit su 2 cadute.',
     [(24, [(11, [864]), (12, [960])]), (28, [(12, [1056])])]),
]

STITCHES = ['Maglia', 'Tuck', 'Flottante', 'Maglia rovescia', 'Vanisè', 'Spugna', 'Spugna lunga', 'Rete',
            'Maglia doppia', 'Tuck doppio', 'Jacquard 1', 'Jacquard 2', 'Jacquard 3', 'Jacquard 4',
            'Punto fantasia', 'Maglia elastica', 'Rimaglio', 'Caricamento', 'Scaricamento', 'Bordo',
            'Selezione 1', 'Selezione 2', 'Selezione 3', 'Selezione 4']


def colours(plane, count, prefix, user_from=0, user_to=None, stitch=False):
    out = []
    for i in range(count):
        rgb = (255, 255, 255) if i == 0 else hsv(i + plane * 7, count)
        e = {'id': i, 'order': i, 'rgb': hexrgb(rgb), 'user': True, 'msg': '%s %d' % (prefix, i)}
        if i == 0:
            e['msg'] = 'Sfondo'
        if user_to is not None and not (user_from <= i < user_to):
            e['user'] = False
        if plane == 0 and i == 1:
            e['attributes'] = 0x1
        if plane == 0 and i == 2:
            e['attributes'] = 0x2
        if plane == 0 and i == 3:
            e['attributes'] = 0x200
        if stitch:
            e['msg'] = STITCHES[i]
            e['code'] = i
            e['pal'] = 'mgl_%02d.png' % i
            e['dis'] = 'mgl_%02d.png' % i
            e['w'] = 12
            e['h'] = 12
        out.append(e)
    return out


POINTS = [  # type, name, short, help suffix, point kind, states
    (0, 'Motore Maglia Punto', 'Mpp', 'Mpp', 3, 2), (1, 'Camme', 'Cam', 'Cam', 2, 10),
    (2, 'Guidafili', 'Gf', 'Gui', 2, 9), (3, 'Pinze', 'Pin', 'Pin', 1, 2), (4, 'Ago', 'Ago', 'Ago', 0, 2),
    (5, 'Lin', 'Lin', 'Lin', 0, 2), (6, 'Apri Ago', 'ApAg', 'ApriAgo', 0, 2),
    (7, 'Alza Collettore', 'AlzC', 'AlzaCol', 0, 2), (8, 'Premistoffa', 'PrM', 'PrM', 0, 2),
    (10, 'Aspirazione Bocche', 'AspB', 'AspBocche', 0, 2), (11, 'Comando Utente', 'User', 'User', 0, 4),
    (15, 'Soffio Uncini', 'SofU', 'SoffioUncini', 0, 2), (16, 'Filo Rotto', 'FiRo', 'FiloRotto', 0, 2),
    (17, 'Soffio Coltelli', 'SofC', 'SoffioColtelli', 0, 2), (18, 'Soffio Bocchette', 'SofB', 'SoffioBocchette', 0, 2),
    (19, 'Camma Spugna', 'CamS', 'CamSpugna', 0, 2),
]
STRIPS = [  # type, name, short, help, present
    (0, 'Motore Maglia', 'MotM', 'QDlgCmdMotMgl', True), (1, 'Vector Active', 'VecA', 'QDlgCmdAliVecA', True),
    (2, 'Alimentatore 2', 'Ali2', '', False), (3, 'Alimentatore 3', 'Ali3', '', False),
    (4, 'Alimentatore 4', 'Ali4', '', False), (5, 'Spin', 'Spin', 'QDlgCmdAliSpin', True),
    (6, 'Ultrafeeder', 'U.F.', 'QDlgCmdAliU.F.', True), (7, 'Alimentatore 7', 'Ali7', '', False),
    (8, 'Rudesco VellShape', 'VShp', 'QDlgCmdAliVShp', True), (9, 'PYF Elan', 'Elan', 'QDlgCmdAliElan', True),
    (10, 'Alimentatore 10', 'Ali10', '', False),
]
STEPS = [  # type, name, short, help suffix
    (0, 'Velocità', 'Vel', 'Vel'), (1, 'Arresto', 'Stop', ''), (2, 'Plateau', 'Plat', 'Plateau'),
    (3, 'Frenafilo', 'Fren', 'Frenafilo'), (4, 'Copri Platine', 'CopP', 'CopPlatine'), (5, 'Vpe', 'Vpe', 'Vpe'),
    (6, 'Plateau Motorizzato', 'PlaM', 'PlatoMot'), (7, 'Bordo', 'Bord', 'Bordo'),
    (8, 'Arresto Espulsione Articolo', 'StEA', 'StopEspuArt'),
]
SOCKS = [(0, 'Olio', 'Olio'), (1, 'Calza 1', 'Cal1'), (2, 'Calza 2', 'Cal2'), (3, 'Calza 3', 'Cal3')]
FEEDERS = [(1, 'Vector Active', 'VecA'), (5, 'Spin', 'Spin'), (6, 'Ultrafeeder', 'U.F.'),
           (8, 'Rudesco VellShape', 'VShp'), (9, 'PYF Elan', 'Elan')]
SIM = [hexrgb((200, 200, 200))] + [hexrgb(hsv(i, 8)) for i in range(1, 9)]


def device(kind, type_, id_, name, short, help_, rgb, states, dock, flags, extra=None):
    d = {'kind': kind, 'type': type_, 'id': id_, 'name': name, 'short': short, 'device': name,
         'help': help_, 'rgb': hexrgb(rgb), 'states': states, 'dock': list(dock), 'flags': flags}
    if extra:
        d.update(extra)
    return d


def machine():
    devices = []
    ident = 0
    common = ['insert', 'columnShown', 'drawShown', 'movable', 'highlight', 'highlightProtected',
              'highlightProtectedFree']
    for i, (t, name, short, help_, present) in enumerate(STRIPS):
        flags = (['present'] if present else []) + common + ['filter', 'editProtectedFree']
        extra = {}
        if t == 0:
            extra['slider0'] = [0, 50, 6, 1]
        devices.append(device(2, t, ident, name, short, help_, hsv(i, 11, 0.5), 3, (0, i), flags, extra))
        ident += 1
    for i, (t, name, short, help_, pk, states) in enumerate(POINTS):
        flags = ['present', 'point1', 'point2', 'filter', 'control'] + common
        extra = {'pointKind': pk}
        if t == 1:
            extra['combo0'] = {'values': [1, 2, 7, 8, 9],
                               'strings': ['Trattenuto', 'Scaricato', 'Uncini 7', 'Uncini 8', 'Uncini 9']}
        if t == 2:
            extra['sim'] = SIM
            extra['combo0'] = {'values': list(range(1, 9)), 'strings': ['Gf %d' % g for g in range(1, 9)]}
            extra['combo1'] = {'values': [0, 1, 2], 'strings': ['Fuori', 'Dentro', 'Pinza']}
        devices.append(device(1, t, ident, name, short, 'QDlgCmdDevice' + help_, hsv(i + 3, 16), states,
                              (i // 6, i % 6), flags, extra))
        ident += 1
    for i, (t, name, short, help_) in enumerate(STEPS):
        flags = ['present', 'filter', 'editProtected'] + common
        extra = {}
        if t == 0:
            extra['slider0'] = [20, 400, 120, 5]
        devices.append(device(3, t, ident, name, short, ('QDlgCmdDevice' + help_) if help_ else '',
                              hsv(i + 20, 9, 0.6), 2, (i // 5, i % 5), flags, extra))
        ident += 1
    for i, (t, name, short) in enumerate(SOCKS):
        flags = ['present', 'control'] + common
        devices.append(device(4, t, ident, name, short, '', hsv(i + 30, 4, 0.5), 2, (0, i), flags))
        ident += 1
    feeders = []
    for i, (t, name, short) in enumerate(FEEDERS):
        feeders.append(device(6, t, 100 + t, name, short, '', hsv(i + 40, 5), 3, (1, i),
                              ['present', 'point1', 'filter', 'drawShown', 'columnShown']))

    planes = [
        {'plane': 0, 'default': 0, 'colors': colours(0, 32, 'Cilindro', 0, 30)},
        {'plane': 1, 'default': 0, 'colors': colours(1, 16, 'VellKnit')},
        {'plane': 2, 'default': 0, 'colors': colours(2, 16, 'VellMap')},
        {'plane': 3, 'default': 0, 'colors': colours(3, 16, 'VellShape')},
        {'plane': 4, 'default': 0, 'colors': colours(4, 16, 'VellSim')},
        {'plane': 5, 'default': 0, 'colors': colours(5, len(STITCHES), 'Maglia', stitch=True)},
        {'plane': 6, 'default': 0, 'colors': colours(6, 32, 'Guidafilo')},
    ]
    stitches = []
    for i, text in enumerate(STITCHES):
        stitches.append({'code': i, 'text': text, 'rgb': planes[5]['colors'][i]['rgb'],
                         'selection': i >= 20, 'always': i == 3})
    scheme = [{'id': i, 'icon': 'scheme_%d.png' % i, 'image': 'scheme_%d_big.png' % i,
               'name': n, 'rgb': hexrgb(hsv(i, 8, 0.4))}
              for i, n in enumerate(['Normale', 'Bordo', 'Elastico', 'Gamba', 'Corpo', 'Tallone', 'Punta',
                                     'Rinforzo', 'Allargamento'], start=0)]
    skel = [{'id': i, 'icon': 'skel_%d.png' % i, 'image': 'skel_%d_big.png' % i, 'name': n,
             'rgb1': hexrgb(hsv(i + 10, 8, 0.5)), 'rgb2': hexrgb(hsv(i + 10, 8, 0.25))}
            for i, n in [(1, 'Elastico'), (2, 'Corpo'), (3, 'Bordo con uncini'), (4, 'Bordo'), (5, 'Punta'),
                         (6, 'Tallone'), (7, 'Orlo'), (8, 'Gamba')]]
    return {
        'format': 'OrvandoMachine', 'version': 1, 'name': 'RX4-LIN7', 'flags': 16, 'feedsPerStep': 8,
        'diameterThreshold': 14, 'speedRule': {'minimum': 20, 'maximum': 400},
        'limits': {'schemeMinItemLen': 2, 'schemeMinDistance': 1, 'skelHookOffset': 6, 'skelMinItemLen': 2,
                   'skelClearance': 1, 'skelMinFreeAbove': 2, 'skelLowestStart': 1, 'minBorderSteps': 4},
        'planes': planes, 'stitches': stitches, 'devices': devices, 'feeders': feeders,
        'yarns': {'guides': 32, 'groups': [{'id': 1, 'name': 'Guidafili di fondo', 'guides': [1, 2, 3, 4]},
                                           {'id': 2, 'name': 'Guidafili uncini', 'guides': [5, 6, 7, 8]}],
                  'positions': {'1': 'Alto', '2': 'Centro', '3': 'Basso'}},
        'article': {'scheme': scheme, 'skeleton': skel},
        'scs': {'icon': 'scs.png', 'image': 'scs_big.png', 'colors': ['#ffaa3c', '#3caaff', '#66cc66', '#cc66cc']},
    }, scheme, skel


def main():
    mac, scheme, skel = machine()
    cfgs = []
    for name, feeds, variable, desc, feat, layout in CONFIGS:
        labels = {str(feeds): list(range(1, feeds + 1)), str(feeds // 2): list(range(1, feeds + 1, 2))}
        cfgs.append({
            'name': name, 'image': name + '/config.png', 'description': desc, 'features': feat, 'feeds': feeds,
            'variableFeeds': variable, 'feedLabels': labels,
            'layout': [{'gauge': g, 'diameters': [{'diameter': d, 'needles': n} for d, n in ds]} for g, ds in layout],
            'files': [{'kind': 1, 'path': 'Data/machine.json', 'version': '1.0.0'},
                      {'kind': 2, 'path': name, 'version': '1.0.0'}]})
        base = hsv(feeds, 12, 0.5)
        png(os.path.join(DEMO, name, 'config.png'), 300, 160,
            lambda x, y, b=base: (255, 255, 255) if 40 < x < 260 and 30 < y < 130 and ((x // 10 + y // 10) % 2)
            else b)
        for c in mac['planes'][5]['colors']:
            rgb = tuple(int(c['rgb'][k:k + 2], 16) for k in (1, 3, 5))
            icon(os.path.join(DEMO, name, c['pal']), 48, rgb, 'dot')
    for it in scheme:
        rgb = tuple(int(it['rgb'][k:k + 2], 16) for k in (1, 3, 5))
        icon(os.path.join(DEMO, 'Resources', it['icon']), 24, rgb, 'stripe')
        icon(os.path.join(DEMO, 'Resources', it['image']), 64, rgb, 'stripe')
    for it in skel:
        rgb = tuple(int(it['rgb1'][k:k + 2], 16) for k in (1, 3, 5))
        icon(os.path.join(DEMO, 'Resources', it['icon']), 24, rgb, 'dot')
        icon(os.path.join(DEMO, 'Resources', it['image']), 64, rgb, 'dot')
    icon(os.path.join(DEMO, 'Resources', 'scs.png'), 24, (255, 170, 60), 'dot')
    icon(os.path.join(DEMO, 'Resources', 'scs_big.png'), 64, (255, 170, 60), 'stripe')
    os.makedirs(os.path.join(DEMO, 'Data'), exist_ok=True)
    with open(os.path.join(DEMO, 'Data', 'machine.json'), 'w', encoding='utf-8') as f:
        json.dump(mac, f, ensure_ascii=False, indent=1)
        f.write('\n')
    with open(os.path.join(DEMO, 'Data', 'configurations.json'), 'w', encoding='utf-8') as f:
        json.dump({'format': 'OrvandoMachineConfigurations', 'version': 1, 'machine': 'RX4-LIN7',
                   'configurations': cfgs}, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
