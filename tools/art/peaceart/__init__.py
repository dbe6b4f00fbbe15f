"""Drawing templates of the game's storybook look, written as SVG."""
