// Script compiler, project file, builder, icons.
