"""A short outline of a dump, for reports of where the player stopped."""


def outline(node, depth=0, limit=6, out=None):
    """Indented lines for the visible nodes of `node`, down to `limit` levels; runs
    of letter sprites inside a label are left out."""
    out = [] if out is None else out
    if not node.visible:
        return out
    bits = [node.cls]
    if node.name:
        bits.append(f"name={node.name}")
    if node.tag != -1:
        bits.append(f"tag={node.tag}")
    if node.text:
        bits.append(repr(node.text[:40]))
    if node.cls == "Button":
        bits.append("enabled" if node.enabled else "disabled")
    bits.append("[%d %d %d %d]" % tuple(node.rect))
    out.append("  " * depth + " ".join(bits))
    if depth < limit and node.cls != "Label" and node.cls != "EventLabel":
        for child in node.children:
            outline(child, depth + 1, limit, out)
    return out
