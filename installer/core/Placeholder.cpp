// IMG archive, package loading, command executor.
