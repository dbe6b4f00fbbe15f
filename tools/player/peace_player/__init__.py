"""A scripted player for peace: it plays the headless game through its driver, deciding
from each dump of the screen as a person decides from what they see."""
