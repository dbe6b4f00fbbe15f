"""Story pictures: talk backdrops, photos, the opening, the cut-ins, the ending
and the images attached to social posts."""


def groups(Group):
    return []
