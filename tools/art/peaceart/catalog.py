"""Everything the build draws, by group: each group is one sprite sheet or a set
of pictures, built by one step of the resource build."""

from __future__ import annotations

import plistlib
import tomllib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from . import catalog_chars as chars
from . import catalog_ui as ui


@dataclass
class Group:
    name: str
    sheet: str | None          # "Images/....plist" for a sprite sheet, None for pictures
    build: Callable             # data -> [(name or path, width, height, svg)]


def load_data(art_dir: Path) -> dict:
    data = {}
    for key, file, table in (("people", "people.toml", "kind"), ("rares", "rares.toml", "rare"),
                             ("areas", "areas.toml", "area")):
        with open(art_dir / file, "rb") as f:
            data[key] = tomllib.load(f)[table]
    # The rare characters' names, for the post images, from the data table when it exists.
    stage = art_dir.parent / "lists" / "db_stage_parameter.plist"
    data["rare_names"] = {}
    if stage.exists():
        with open(stage, "rb") as f:
            rares = plistlib.load(f).get("rare_chara", {})
        data["rare_names"] = {int(k.split("_")[1]): v.get("name", "") for k, v in rares.items()}
    return data


def groups() -> list[Group]:
    out = [
        Group("ui_main", "Images/tex_ui_main.plist", ui.ui_main),
        Group("ui_other", "Images/tex_ui_other.plist", ui.ui_other),
        Group("enemy_01", "Images/character/tex_enemy_01.plist", chars.enemy(1)),
        Group("enemy_02", "Images/character/tex_enemy_02.plist", chars.enemy(2)),
        Group("guard_01", "Images/character/tex_guard_01.plist", chars.guard),
        Group("chara_peace", "Images/character/tex_chara_peace.plist", chars.people_large),
        Group("chara_peace_s", "Images/character/tex_chara_peace_s.plist", chars.people_small),
        Group("chara_collect", "Images/character/tex_chara_collect.plist", chars.collection),
        Group("tutorial", "Images/story/tex_tutorial.plist", chars.tutorial),
    ]
    for costume in (1, 2, 3):
        out.append(Group(f"chara_{costume:02d}", f"Images/character/tex_chara_{costume:02d}.plist",
                         chars.princess(costume)))
    for who in ("snow", "prince", "witch", "mirror", "elder", "peace", "rare", "wolf"):
        out.append(Group(f"face_{who}", f"Images/character/tex_face_{who}.plist", chars.portraits(who)))
    from . import catalog_pictures as pictures
    out.extend(pictures.groups(Group))
    from . import catalog_app_icon as app_icon
    out.extend(app_icon.groups(Group))
    return out


def outputs(group: Group, data: dict) -> list[str]:
    if group.sheet:
        return [group.sheet, group.sheet[:-len(".plist")] + ".png"]
    return [path for path, _, _, _ in group.build(data)]
