#!/usr/bin/env python3
# Writes content/scenes/2.json and 3.json: each level's own layout (obstacles, package,
# delivery zone, buyer and passers-by, countdown, level number), with every other root object (cameras,
# HUD, effects, result screens, loader, pause menu, game services...) copied from level 1,
# so the three levels share one HUD and set of screens. Run it again after changing level 1's
# shared objects; the levels' input scripts in content/input/ are tuned to these layouts.
import copy
import json
import os

C = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content") + "/"


def write(path, obj):
    with open(path, "w") as f:
        json.dump(obj, f, indent=2)
        f.write("\n")

lvl1 = json.load(open(C + "scenes/1.json"))
def root(name):
    return copy.deepcopy(next(o for o in lvl1["objects"] if o.get("name", o.get("prefab")) == name))

WOOD = [0.72, 0.55, 0.38, 1]
RED = [0.8, 0.35, 0.3, 1]
GREY = [0.55, 0.57, 0.62, 1]
def box(name, layer, pos, size, color, tag=None, trigger=False, mesh=True):
    o = {"name": name, "layer": layer, "position": list(pos),
         "components": [{"type": "BoxCollider", "size": list(size), "isTrigger": trigger}]}
    if mesh:
        o["children"] = [{"name": "Mesh", "scale": list(size), "components": [{"type": "MeshRenderer", "mesh": "Box", "color": color}]}]
    if tag:
        o["tag"] = tag
    return o
def yrot(o, deg):
    o["rotation"] = [0, deg, 0]
    return o

# Walls along the four edges of the ground, high enough that no jump clears them: nothing
# in a level leads off the world.
def edges(ground):
    (x, _, z), (w, _, d) = ground
    EDGE = [0.48, 0.5, 0.55, 1]
    return [box("EdgeEast", "Default", (x + w / 2 + 0.5, 5, z), (1, 10, d + 2), EDGE),
            box("EdgeWest", "Default", (x - w / 2 - 0.5, 5, z), (1, 10, d + 2), EDGE),
            box("EdgeSouth", "Default", (x, 5, z - d / 2 - 0.5), (w, 10, 1), EDGE),
            box("EdgeNorth", "Default", (x, 5, z + d / 2 + 0.5), (w, 10, 1), EDGE)]

def package(pos):
    o = root("Package"); o["position"] = list(pos); return o
def zone(pos):
    o = root("DeliveryZone"); o["position"] = list(pos); return o
def npc(name, pos, yaw, lines=None, **interactable):
    # An NPC from level 1's buyer: a passer-by with its own lines, or with the buyer's
    # mood lines when `lines` is None; `interactable` sets more NpcInteractable fields.
    o = root("Buyer"); o["name"] = name; o["position"] = list(pos); o["rotation"] = [0, yaw, 0]
    fields = o["overrides"][""]["components"]["NpcInteractable"]
    if lines is not None:
        fields.pop("isCustomer", None); fields.pop("dialogueCustormerNpc", None)
        fields["dialogueNpc"] = lines
    fields.update(interactable)
    return o
def buyer(pos, yaw, **interactable):
    return npc("Buyer", pos, yaw, **interactable)

def fight(stand, armed, spawn, spawn_yaw, pickup):
    # Level 1's drones of both kinds, a spawn zone and a health pick-up, placed along this
    # level's route.
    group = root("Drones")
    for child in group["children"]:
        child["position"] = list(stand if child["prefab"].endswith("/Drone.json") else armed)
    site = root("SpawnSite"); site["position"] = list(spawn); site["rotation"] = [0, spawn_yaw, 0]
    heal = root("HealthPickup"); heal["position"] = list(pickup)
    return [group, site, heal]

def player(level, timer):
    p = root("Player")
    comps = p["overrides"][""]["components"]
    comps["ThirdPersonController"]["gameTimer"] = timer
    comps["Player"]["thisLevel"] = level
    return p

LEVEL_OWN = ("Level", "DropTower", "Package", "DeliveryZone", "Buyer", "PasserBy", "PasserByStart", "Player",
             # drones and hazards stand where each level's route needs them
             "Drones", "SpawnSite", "ElectricFence", "DeathWalls", "HealthPickup")

def level(n, timer, geometry, pkg, zn, by, next_scene, ground, people, hazards):
    # Every root of level 1 but its own layout, in level 1's order; the layout goes where
    # level 1 has its own.
    own = [{"name": "Level", "children": [box("Ground", "Ground", ground[0], ground[1], [0.36, 0.42, 0.34, 1])] + geometry +
                                          edges(ground)},
           package(pkg), zone(zn), by] + people + hazards
    objs = []
    for o in lvl1["objects"]:
        name = o.get("name")
        if name == "Level":
            objs += own
        elif name == "Player":
            objs.append(player(n, timer))
        elif name not in LEVEL_OWN:
            objs.append(copy.deepcopy(o))
    canvas_ = next(o for o in objs if o.get("name") == "LevelCompleteCanvas")
    nxt = next(o for o in canvas_["children"] if o["name"] == "NextButton")
    btn = next(c for c in nxt["components"] if c["type"] == "Button")
    btn["onClick"][0]["argument"] = next_scene
    write(C + "scenes/%d.json" % n, {"objects": objs})

# Level 2: a straight run over rooftops-to-be: vault, step up, climb and drop, jump up and down,
# the package, a second vault, the buyer.
level(2, 150, [
    box("VaultWall", "Obstacle", (0, 0.45, 7), (4, 0.9, 0.3), RED, tag="Vault"),
    box("StepBox", "Obstacle", (0, 0.2, 15), (4, 0.4, 1.5), WOOD),
    box("ClimbWall", "Obstacle", (0, 1.0, 24), (4, 2.0, 4.0), WOOD),
    box("JumpBox", "Obstacle", (0, 0.5, 34), (4, 1.0, 3.0), WOOD),
    box("VaultWall2", "Obstacle", (0, 0.45, 50), (4, 0.9, 0.3), RED, tag="Vault"),
    box("WallLeft", "Default", (-2.5, 1.5, 30), (1, 3, 80), GREY),
    box("WallRight", "Default", (2.5, 1.5, 30), (1, 3, 80), GREY),
    box("WallEnd", "Default", (0, 1.5, 69.5), (6, 3, 1), GREY),
], (0, 0, 42), (0, 0, 60), buyer((0, 0, 63), 180), "3", ((0, -0.5, 30), (40, 1, 90)), [
    npc("PasserBy", (-1.5, 0, 12), 90, ["Rooftops next, they say.", "Hi there.", "Not you again.", "Out of my way!"]),
    npc("Lookout", (1.5, 0, 45), -90, ["Hm."], overrideDialogueNpc=True,
        overrideDialogueCustormerNpc="The buyer waits past the red wall.", iconType="Neutral", reactionAnimation="Talk"),
], fight(stand=(0, 3.5, 30), armed=(1.5, 0.3, 46), spawn=(0, 0, 55), spawn_yaw=0, pickup=(0, 0.6, 18)))

# Level 3: a yard with a corner: up onto a box, step down the far side, the package by the
# corner, then right along the fence: step up, vault, climb, and the buyer at the far end.
level(3, 150, [
    box("JumpBox", "Obstacle", (0, 0.5, 9), (4, 1.0, 3.0), WOOD),
    box("StepBox", "Obstacle", (0, 0.2, 18), (4, 0.4, 1.5), WOOD),
    yrot(box("StepBox2", "Obstacle", (9, 0.2, 30), (4, 0.4, 1.5), WOOD), 90),
    yrot(box("VaultWall", "Obstacle", (17, 0.45, 30), (4, 0.9, 0.3), RED, tag="Vault"), 90),
    yrot(box("ClimbWall", "Obstacle", (26, 1.0, 30), (4, 2.0, 4.0), WOOD), 90),
    box("WallWest", "Default", (-2.5, 1.5, 15), (1, 3, 38), GREY),
    box("WallEast", "Default", (2.5, 1.5, 11.75), (1, 3, 31.5), GREY),
    box("FenceNorth", "Default", (19, 0.5, 32.5), (44, 1, 1), GREY),
    box("FenceSouth", "Default", (21, 0.5, 27.5), (38, 1, 1), GREY),
    box("FenceEnd", "Default", (41.5, 0.5, 30), (1, 1, 6), GREY),
], (0, 0, 29.5), (35, 0, 30),
   buyer((38, 0, 30), -90, overrideDialogueNpc=True, overrideDialogueCustormerNpc="Come back any time!",
         iconType="Happy", reactionAnimation="Talk"),
   "Menu", ((18, -0.5, 18), (60, 1, 50)), [
    npc("PasserBy", (-1.5, 0, 4), 90, ["Up on the box, then!", "Busy yard today.", "Not again...", "Keep off my fence!"]),
    npc("PasserByCorner", (-1.2, 0, 27), 45, ["Nice corner, right?", "The buyer's that way.", "Hmph.", "Go away!"]),
], fight(stand=(0, 3, 20), armed=(12, 0.3, 31.5), spawn=(30, 0, 30), spawn_yaw=90, pickup=(0, 0.6, 14)))
print("make-levels: wrote content/scenes/2.json and 3.json")
